#pragma once
// The sound output. Opening it is tried once, on first use or at start-up; with no device (no
// driver, no sound card) the game runs silent and says so once. Sources behave the same either way:
// what plays, for how long and whether it is playing follow game time, not the device, so tests and
// silent runs see exactly what a player would hear.
#include <cstdint>
#include <string>

struct Mix_Chunk;

namespace engine {

struct AudioDevice {
    // True when sound reaches a device. The first failure is logged; later calls answer false
    // quietly until Close.
    static bool Open();
    static bool IsOpen();
    // True once opening was tried and failed.
    static bool IsSilent();
    // The rate and channel count chunks must be in; false while the device is closed.
    static bool Format(int& rate, int& channels);
    // Stops every voice and closes the device (shutdown, tests).
    static void Close();

    // For sources: a free channel plays the chunk; -1 when silent or when every channel is busy.
    static int PlayOn(std::uint64_t owner, Mix_Chunk* chunk, bool loop);
    static bool Owns(int channel, std::uint64_t owner);
    static void Halt(int channel, std::uint64_t owner);
    static void Pause(int channel, std::uint64_t owner);
    static void Resume(int channel, std::uint64_t owner);
    static void SetVolume(int channel, std::uint64_t owner, float gain);
    // Stops every channel playing this chunk (before it is freed).
    static void HaltChunk(Mix_Chunk* chunk);
};

}  // namespace engine

/*
 * Opens the mixer and plays chunks on its channels, noting for each play which owner it belongs
 * to. Later calls name both channel and owner, and Valid turns them into no-ops once the channel
 * has passed to another owner. A failed opening is remembered, so the game stays silent without
 * trying again until Close resets it. Clips call back into HaltChunk before they free a chunk.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

constexpr int kVoices = 32;

struct DeviceState {
    bool open = false;
    bool failed = false;
    // An entry stays when a sound ends by itself and changes only with the next play or a halt, so
    // it tells who played last, not whether it still sounds. Owners need a serial other than 0.
    std::vector<std::uint64_t> owners;  // source serial per channel, 0 = free
};

// Kept to the very end of the run: clips freed during shutdown still ask it about their channels.
DeviceState& D() {
    static auto* d = new DeviceState;
    return *d;
}

bool Valid(int channel, std::uint64_t owner) {
    return D().open && channel >= 0 && channel < static_cast<int>(D().owners.size()) &&
           D().owners[static_cast<std::size_t>(channel)] == owner;
}

}  // namespace

bool AudioDevice::Open() {
    DeviceState& d = D();
    if (d.open)
        return true;
    if (d.failed)
        return false;
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (Mix_OpenAudioDevice(AudioClip::kRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) !=
               0) {
        why = Mix_GetError();
        // Undoes the successful init above, so a failed opening leaves no audio subsystem held.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!why.empty()) {
        d.failed = true;
        Console::Warning("No audio device (" + why + "): the game runs silent");
        return false;
    }
    Mix_AllocateChannels(kVoices);
    d.owners.assign(kVoices, 0);
    d.open = true;
    return true;
}

bool AudioDevice::IsOpen() {
    return D().open;
}
bool AudioDevice::IsSilent() {
    return D().failed;
}

bool AudioDevice::Format(int& rate, int& channels) {
    if (!D().open)
        return false;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0)
        return false;
    return rate > 0 && channels > 0;
}

void AudioDevice::Close() {
    DeviceState& d = D();
    if (d.open) {
        Mix_HaltChannel(-1);
        // Must come while the device is still marked open and the mixer is running, as HaltChunk
        // does nothing once it is closed.
        AudioClip::ReleaseAllChunks();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    d.open = false;
    // Lets a later Open try again after a failure.
    d.failed = false;
    d.owners.clear();
}

int AudioDevice::PlayOn(std::uint64_t owner, Mix_Chunk* chunk, bool loop) {
    if (!D().open || !chunk)
        return -1;
    // The mixer picks a free channel and answers -1 when all 32 are busy; the sound is then not
    // played.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(D().owners.size()))
        return -1;
    D().owners[static_cast<std::size_t>(channel)] = owner;
    return channel;
}

bool AudioDevice::Owns(int channel, std::uint64_t owner) {
    return Valid(channel, owner);
}

void AudioDevice::Halt(int channel, std::uint64_t owner) {
    if (!Valid(channel, owner))
        return;
    Mix_HaltChannel(channel);
    D().owners[static_cast<std::size_t>(channel)] = 0;
}

void AudioDevice::Pause(int channel, std::uint64_t owner) {
    if (Valid(channel, owner))
        Mix_Pause(channel);
}

void AudioDevice::Resume(int channel, std::uint64_t owner) {
    if (Valid(channel, owner))
        Mix_Resume(channel);
}

void AudioDevice::SetVolume(int channel, std::uint64_t owner, float gain) {
    if (!Valid(channel, owner))
        return;
    float g = gain < 0 ? 0 : (gain > 1 ? 1 : gain);
    // The half rounds to the nearest step of the mixer's 0 to 128 range: a gain of 0.7 gives 89.6,
    // which becomes 90.
    Mix_Volume(channel, static_cast<int>(g * MIX_MAX_VOLUME + 0.5f));
}

void AudioDevice::HaltChunk(Mix_Chunk* chunk) {
    if (!D().open || !chunk)
        return;
    // Looks at every channel without stopping at the first match, since one chunk can play on
    // several at once.
    for (int c = 0; c < static_cast<int>(D().owners.size()); ++c)
        if (Mix_GetChunk(c) == chunk) {
            Mix_HaltChannel(c);
            D().owners[static_cast<std::size_t>(c)] = 0;
        }
}

}  // namespace engine

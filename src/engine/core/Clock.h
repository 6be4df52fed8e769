#pragma once
// Wall clocks. Tests and tools replace the source with a fixed or stepped one.
#include <chrono>
#include <functional>

namespace engine {

using SysMicros = std::chrono::sys_time<std::chrono::microseconds>;

struct Clock {
    static SysMicros UtcNow();
    // Local wall time, as microseconds on the same scale (UTC plus the local offset).
    static SysMicros LocalNow();
    static std::int64_t UnixMilliseconds();
    static std::chrono::seconds LocalOffset();

    // A test clock: UtcNow answers this value until cleared. The offset is used for LocalNow.
    static void SetFixed(SysMicros utc, std::chrono::seconds localOffset = std::chrono::seconds{0});
    static void Advance(std::chrono::microseconds by);
    static void UseSystem();
};

}  // namespace engine

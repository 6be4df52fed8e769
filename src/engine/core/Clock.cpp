/*
 * Answers time queries from the system clock, or from a fixed value when one is set; local time
 * and Unix milliseconds both build on UtcNow, so they follow the fixed clock too.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {
std::optional<SysMicros> g_fixed;
std::chrono::seconds g_fixedOffset{0};
}  // namespace

SysMicros Clock::UtcNow() {
    if (g_fixed)
        return *g_fixed;
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds Clock::LocalOffset() {
    if (g_fixed)
        return g_fixedOffset;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC, daylight saving included: two hours ahead gives 7200.
    return std::chrono::seconds{local.tm_gmtoff};
}

SysMicros Clock::LocalNow() {
    return UtcNow() + LocalOffset();
}

std::int64_t Clock::UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

void Clock::SetFixed(SysMicros utc, std::chrono::seconds localOffset) {
    g_fixed = utc;
    g_fixedOffset = localOffset;
}

void Clock::Advance(std::chrono::microseconds by) {
    // Does nothing on the system clock; only a fixed clock can be stepped.
    if (g_fixed)
        *g_fixed += by;
}

void Clock::UseSystem() {
    g_fixed.reset();
}

}  // namespace engine

/*
 * Keeps the game's scaled and unscaled clocks. Deltas, totals and the frame number move together
 * in one step per frame, so code running between two steps reads the same time throughout.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {
float g_delta = 0, g_unscaledDelta = 0, g_scale = 1;
double g_time = 0, g_unscaledTime = 0, g_fixed = 0, g_frameStart = 0;
std::int64_t g_frames = 0;
}  // namespace

float Time::deltaTime() {
    return g_delta;
}
float Time::unscaledDeltaTime() {
    return g_unscaledDelta;
}
double Time::time() {
    return g_time;
}
double Time::unscaledTime() {
    return g_unscaledTime;
}
float Time::timeScale() {
    return g_scale;
}
void Time::SetTimeScale(float scale) {
    // A new scale reaches the delta and the scaled clock only when the next frame begins.
    g_scale = scale < 0 ? 0 : scale;
}
std::int64_t Time::frameCount() {
    return g_frames;
}
double Time::frameStartRealtime() {
    return g_frameStart;
}
double Time::realtimeNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
void Time::SetFixedDelta(double seconds) {
    g_fixed = seconds > 0 ? seconds : 0;
}
double Time::FixedDelta() {
    return g_fixed;
}

void Time::BeginFrame(double unscaledDelta) {
    if (g_fixed > 0)
        unscaledDelta = g_fixed;
    // Together with the scale never being below 0, this keeps both clocks from running backwards.
    if (unscaledDelta < 0)
        unscaledDelta = 0;
    g_unscaledDelta = static_cast<float>(unscaledDelta);
    g_delta = static_cast<float>(unscaledDelta * g_scale);
    // The totals add the double, not the narrowed float, so that rounding does not build up. At
    // scale 0.5, a delta of 0.02 adds 0.02 here and 0.01 to the scaled time.
    g_unscaledTime += unscaledDelta;
    g_time += unscaledDelta * g_scale;
    ++g_frames;
    g_frameStart = realtimeNow();
}

void Time::Reset() {
    g_delta = g_unscaledDelta = 0;
    g_scale = 1;
    g_time = g_unscaledTime = 0;
    g_fixed = 0;
    g_frames = 0;
}

}  // namespace engine

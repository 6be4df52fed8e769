#pragma once
// Frame time as the game sees it. The frame loop sets it once per frame; tests and headless runs step
// fixed deltas so every timing is exact.
#include <cstdint>

namespace engine {

struct Time {
    static float deltaTime();          // scaled frame delta, seconds
    static float unscaledDeltaTime();  // real frame delta, seconds
    static double time();              // scaled seconds since start
    static double unscaledTime();      // real seconds since start
    static float timeScale();
    static void SetTimeScale(float scale);  // negative scales count as 0
    static std::int64_t frameCount();
    // Seconds on a steady real clock (not the game's) when the frame began: for work that spreads
    // itself over frames by the time it may take in each.
    static double frameStartRealtime();
    static double realtimeNow();

    // A fixed delta overrides the measured one (0 turns it off).
    static void SetFixedDelta(double seconds);
    static double FixedDelta();

    // Called by the frame loop at the start of each frame.
    static void BeginFrame(double unscaledDelta);
    static void Reset();
};

}  // namespace engine

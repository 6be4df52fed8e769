#pragma once
// The engine's random source. Seedable so tests and `--seed` runs repeat exactly; the distributions are
// our own so results do not depend on the standard library's implementation.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0x5EED5EEDull) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    double NextDouble();  // [0, 1)
    // Integer in [lo, hi); equal bounds (or hi < lo) give lo.
    int Range(int lo, int hi);
    // Float in [lo, hi], both ends included.
    float Range(float lo, float hi);
    Vec2 InsideUnitCircle();
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::uint64_t _s[4]{};
};

// The engine-wide source (what the game's "random integer"/"random value" calls use).
struct Random {
    static RandomSource& Source();
    static void InitState(std::uint64_t seed) { Source().Seed(seed); }
    static int Range(int lo, int hi) { return Source().Range(lo, hi); }
    static float Range(float lo, float hi) { return Source().Range(lo, hi); }
    static float value() { return Source().Value(); }
    static Vec2 insideUnitCircle() { return Source().InsideUnitCircle(); }
};

}  // namespace engine

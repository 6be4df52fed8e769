#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    for (auto& s : _s)
        s = SplitMix(seed);
}

std::uint32_t RandomSource::NextU32() {
    // xoshiro256**
    std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    std::uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return static_cast<std::uint32_t>(result >> 32);
}

double RandomSource::NextDouble() {
    return NextU32() * (1.0 / 4294967296.0);
}

int RandomSource::Range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    // At most 2^32 - 1, so the arithmetic stays in 32 bits (a 64-bit division costs about twice as much).
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection keeps every value equally likely: draws from 2^32 - (2^32 mod span) on are drawn again.
    // That limit is above 2^32 - span, so a draw at or below 2^32 - span is kept without working it out.
    std::uint32_t r = NextU32();
    if (r > 0u - span) {
        const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
        while (r >= limit)
            r = NextU32();
    }
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float RandomSource::Range(float lo, float hi) {
    // 25 random bits spread over [0, 1] with both ends reachable.
    std::uint32_t bits = NextU32() >> 7;  // 0 .. 2^25-1
    double t = static_cast<double>(bits) / static_cast<double>((1u << 25) - 1);
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * t);
}

Vec2 RandomSource::InsideUnitCircle() {
    for (int i = 0; i < 64; ++i) {
        float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f)
            return {x, y};
    }
    return {0, 0};
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

}  // namespace engine

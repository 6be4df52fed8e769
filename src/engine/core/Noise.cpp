#include "engine/core/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A fixed shuffle of 0..255, repeated once so that corner lookups never wrap by hand.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i)
            p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        // A small fixed generator, so the table is the same on every machine and build.
        std::uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            const auto j = static_cast<std::size_t>((state >> 8) % static_cast<std::uint32_t>(i + 1));
            std::swap(p[static_cast<std::size_t>(i)], p[j]);
        }
        std::array<std::uint8_t, 512> doubled{};
        for (std::size_t i = 0; i < 512; ++i)
            doubled[i] = p[i & 255];
        return doubled;
    }();
    return table;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// The dot product of the offset with one of eight directions picked by the hash.
float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float Noise::Perlin(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    const auto xi = static_cast<std::size_t>(static_cast<std::int64_t>(fx) & 255);
    const auto yi = static_cast<std::size_t>(static_cast<std::int64_t>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const std::uint8_t aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    const float bottom = Gradient(aa, dx, dy) + u * (Gradient(ba, dx - 1, dy) - Gradient(aa, dx, dy));
    const float top =
        Gradient(ab, dx, dy - 1) + u * (Gradient(bb, dx - 1, dy - 1) - Gradient(ab, dx, dy - 1));
    const float n = bottom + v * (top - bottom);
    // The raw value stays within about +-1; mapped onto [0, 1].
    return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace engine

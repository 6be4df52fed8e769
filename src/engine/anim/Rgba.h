#pragma once
// A colour as four floats in [0, 1], the form tweens, skeleton tints and particles work in. Widget
// colour types only need float members r, g, b, a to be tweened (TweenTargets.h).
namespace engine {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Rgba operator+(const Rgba& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Rgba operator-(const Rgba& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Rgba operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Rgba&) const = default;
    static constexpr Rgba Lerp(const Rgba& x, const Rgba& y, float t) { return x + (y - x) * t; }
    // Channels multiplied (a tint over a start colour).
    static constexpr Rgba Multiply(const Rgba& x, const Rgba& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

}  // namespace engine

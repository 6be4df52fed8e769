#pragma once
// Smooth two-dimensional gradient noise for jagged lines and wobbles that should look random yet stay
// the same for the same inputs. Values lie in [0, 1]; whole-number points give exactly 0.5, and nearby
// inputs give nearby values (the noise has no jumps).
namespace engine {

struct Noise {
    static float Perlin(float x, float y);
};

}  // namespace engine

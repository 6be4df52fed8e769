// The noise's range, its value on whole-number points, and that it is smooth yet not flat.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Noise.h"

namespace {

using engine::Noise;

TEST(Noise, StaysInTheUnitRangeAndIsHalfOnWholeNumbers) {
    float lo = 1, hi = 0;
    for (int i = -200; i <= 200; ++i)
        for (int j = -50; j <= 50; ++j) {
            const float v = Noise::Perlin(i * 0.173f, j * 0.291f);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            lo = std::fmin(lo, v);
            hi = std::fmax(hi, v);
        }
    EXPECT_LT(lo, 0.3f) << "the noise swings well below the middle";
    EXPECT_GT(hi, 0.7f) << "and well above it";
    for (int i : {-3, 0, 1, 7, 300})
        EXPECT_FLOAT_EQ(Noise::Perlin(static_cast<float>(i), static_cast<float>(i)), 0.5f);
}

TEST(Noise, IsSmoothAndRepeatable) {
    // Steps of 0.01 change the value by little: no jumps at the cell borders.
    for (float x = -2.0f; x < 2.0f; x += 0.01f) {
        const float a = Noise::Perlin(x, x * 0.5f), b = Noise::Perlin(x + 0.01f, (x + 0.01f) * 0.5f);
        ASSERT_LT(std::fabs(a - b), 0.05f) << "at " << x;
    }
    EXPECT_EQ(Noise::Perlin(0.37f, 1.91f), Noise::Perlin(0.37f, 1.91f));
    EXPECT_NE(Noise::Perlin(0.37f, 0.37f), Noise::Perlin(0.74f, 0.74f));
}

}  // namespace

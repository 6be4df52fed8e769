/*
 * Pins down the curves EaseValue computes: exact end values, known inner points, the overshoot
 * parameter and a smooth approach to the ends. The tests share no state; each calls EaseValue with
 * a curve and a time and compares the result. Where a test loops over curves, SCOPED_TRACE with
 * EaseName makes a failure name its curve. Ends are compared exactly, inner points within a
 * tolerance.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The end-value test covers just the curves written here, so a new Ease value must be added to be
// checked by it.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash,
};

TEST(EaseTest, EveryCurveStartsAndEndsExactly) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(EaseValue(e, 0.0), 0.0);
        EXPECT_EQ(EaseValue(e, 1.0), 1.0);
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        // Outside the range the curve holds its ends (a late frame never overshoots the end value).
        EXPECT_EQ(EaseValue(e, -0.5), 0.0);
        EXPECT_EQ(EaseValue(e, 1.5), 1.0);
        // NaN fails every ordered comparison and can slip past a plain clamp; the curve has to
        // answer with its start value.
        EXPECT_EQ(EaseValue(e, std::nan("")), 0.0);
    }
}

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    const double s = kDefaultBackOvershoot;
    // Out curves mirror In curves, out(t) = 1 - in(1 - t), and InOut curves play the In curve at
    // half size in their first half. InQuad gives 0.25 at 0.5, so OutQuad gives 1 - 0.25 = 0.75
    // there, and InOutQuad at 0.25 gives 0.25 / 2 = 0.125.
    struct Case {
        Ease ease;
        double t, expected;
    } cases[] = {
        {Ease::Linear, 0.5, 0.5},
        {Ease::InSine, 0.5, 1 - std::sqrt(0.5)},
        {Ease::OutSine, 0.5, std::sqrt(0.5)},
        {Ease::InOutSine, 0.5, 0.5},
        {Ease::InOutSine, 0.25, (1 - std::sqrt(0.5)) / 2},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.5, 0.5},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875},
        {Ease::InCubic, 0.5, 0.125},
        {Ease::OutCubic, 0.5, 0.875},
        {Ease::InOutCubic, 0.25, 0.0625},
        {Ease::InQuart, 0.5, 0.0625},
        {Ease::OutQuart, 0.5, 0.9375},
        {Ease::InOutQuart, 0.25, 0.03125},
        {Ease::InQuint, 0.5, 0.03125},
        {Ease::OutQuint, 0.5, 0.96875},
        {Ease::InOutQuint, 0.75, 1 - 0.015625},
        {Ease::InExpo, 0.5, 31.0 / 1023.0},
        {Ease::OutExpo, 0.5, 992.0 / 1023.0},
        {Ease::InOutExpo, 0.5, 0.5},
        {Ease::InOutExpo, 0.25, 31.0 / 2046.0},
        {Ease::InCirc, 0.5, 1 - std::sqrt(0.75)},
        {Ease::OutCirc, 0.5, std::sqrt(0.75)},
        {Ease::InOutCirc, 0.5, 0.5},
        {Ease::InBack, 0.5, 0.125 * (1 - s)},
        {Ease::OutBack, 0.5, 0.875 + 0.125 * s},
        {Ease::InOutBack, 0.5, 0.5},
        {Ease::InElastic, 0.5, -0.015625},
        {Ease::OutElastic, 0.5, 1.015625},
        {Ease::InOutElastic, 0.5, 0.5},
        {Ease::InBounce, 0.5, 0.234375},
        {Ease::OutBounce, 0.5, 0.765625},
        {Ease::OutBounce, 1 / 2.75, 1.0},
        {Ease::InOutBounce, 0.5, 0.5},
        {Ease::Flash, 0.5, 1 - 1.0 / 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-7);  // float parameters
    }
}

TEST(EaseTest, BackOvershootIsAdjustable) {
    // A small overshoot dips only a little below the start (the booster curves use 0.1 and 0.08).
    EaseParams small;
    small.overshoot = 0.1f;
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5, small), 0.125 * (1 - 0.1f), 1e-7);
    // The plain cubic is 0.125 at 0.5, so a positive overshoot must pull the curve under it: here
    // 0.125 * 0.9 = 0.1125.
    EXPECT_LT(EaseValue(Ease::InBack, 0.5, small), 0.125);
    EaseParams none;
    none.overshoot = 0;
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5, none), EaseValue(Ease::InCubic, 0.5), 1e-12);
}

TEST(EaseTest, CurvesAreContinuousNearTheirEnds) {
    // The textbook exponential curve jumps by 1/1024 at its ends; these must not.
    for (Ease e : {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo}) {
        SCOPED_TRACE(std::string(EaseName(e)));
        // The tolerance must sit between slope and jump: OutExpo climbs at about 6.9 per unit near
        // 0, giving 0.0000069 here, while a jump of 1/1024 is about 0.00098 and would fail.
        EXPECT_NEAR(EaseValue(e, 1e-6), 0.0, 1e-4);
        EXPECT_NEAR(EaseValue(e, 1 - 1e-6), 1.0, 1e-4);
    }
}

}  // namespace
}  // namespace engine

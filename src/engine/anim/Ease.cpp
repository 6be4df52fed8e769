/*
 * Turns linear progress into eased progress with one formula per curve. EaseValue clamps its
 * input, then picks the formula; the helpers above it therefore work on values strictly between 0
 * and 1. Out curves are mostly the in curve turned around, 1 - f(1 - t), and in-out curves join
 * two half-size copies at the middle. Nothing is kept between calls, and the float version goes
 * through the double one.
 */
#include "engine/anim/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kPiD = 3.14159265358979323846;

double PowIn(double t, int n) {
    double r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}
// PowIn turned around: for n = 2 and t = 0.25 it gives 1 - 0.75^2 = 0.4375.
double PowOut(double t, int n) {
    return 1 - PowIn(1 - t, n);
}
double PowInOut(double t, int n) {
    if (t < 0.5)
        return PowIn(2 * t, n) * 0.5;
    return 1 - PowIn(2 - 2 * t, n) * 0.5;
}

// 2^(10(t-1)) rescaled so that it really starts at 0 (the textbook curve starts at 1/1024 and jumps).
double ExpoIn(double t) {
    // The raw curve's value at t = 0, 2^-10. Subtracting it and dividing by what remains keeps the
    // end at 1; t = 0.5 gives about 0.0303.
    constexpr double kFloor = 1.0 / 1024.0;
    return (std::exp2(10 * (t - 1)) - kFloor) / (1 - kFloor);
}

double BounceOut(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

struct Elastic {
    double a, p, s;
    // A period of zero or less falls back to the default, as Wave divides by it.
    Elastic(double amplitude, double period) : a(amplitude), p(period > 0 ? period : kDefaultElasticPeriod) {
        // asin needs 1 / a to be at most 1, so smaller amplitudes are raised to 1, where the phase
        // shift is a quarter period. In both branches a * Wave(0) is -1, which is what makes the
        // elastic curves meet their end points.
        if (a < 1) {
            a = 1;
            s = p / 4;
        } else {
            s = p / (2 * kPiD) * std::asin(1 / a);
        }
    }
    double Wave(double t) const { return std::sin((t - s) * 2 * kPiD / p); }
};

}  // namespace

double EaseValue(Ease ease, double t, const EaseParams& params) {
    // Clamping first is what makes every end point exact, whatever the curve does in between.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPiD / 2);
        case Ease::OutSine:
            return std::sin(t * kPiD / 2);
        case Ease::InOutSine:
            return -(std::cos(kPiD * t) - 1) / 2;
        case Ease::InQuad:
            return PowIn(t, 2);
        case Ease::OutQuad:
            return PowOut(t, 2);
        case Ease::InOutQuad:
            return PowInOut(t, 2);
        case Ease::InCubic:
            return PowIn(t, 3);
        case Ease::OutCubic:
            return PowOut(t, 3);
        case Ease::InOutCubic:
            return PowInOut(t, 3);
        case Ease::InQuart:
            return PowIn(t, 4);
        case Ease::OutQuart:
            return PowOut(t, 4);
        case Ease::InOutQuart:
            return PowInOut(t, 4);
        case Ease::InQuint:
            return PowIn(t, 5);
        case Ease::OutQuint:
            return PowOut(t, 5);
        case Ease::InOutQuint:
            return PowInOut(t, 5);
        case Ease::InExpo:
            return ExpoIn(t);
        case Ease::OutExpo:
            return 1 - ExpoIn(1 - t);
        case Ease::InOutExpo:
            // ExpoIn(1) is 1, so both halves meet at 0.5.
            return t < 0.5 ? ExpoIn(2 * t) / 2 : 1 - ExpoIn(2 - 2 * t) / 2;
        case Ease::InCirc:
            // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. The clamp above keeps the root's
            // argument from going negative.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: {
            double u = 2 * t;
            if (u < 1)
                return (1 - std::sqrt(1 - u * u)) / 2;
            u -= 2;
            return (std::sqrt(1 - u * u) + 1) / 2;
        }
        case Ease::InBack: {
            double s = params.overshoot;
            // Below 0 while t < s / (s + 1), about 0.63 with the default overshoot, which is the
            // backward swing.
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            double s = params.overshoot, u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Halving the curve's height would halve its swing too. The factor 1.525 makes up for
            // that: the default becomes about 2.595, and the swing stays near 10 % of the whole
            // move.
            double s = params.overshoot * 1.525, u = 2 * t;
            if (u < 1)
                return u * u * ((s + 1) * u - s) / 2;
            u -= 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InElastic: {
            Elastic e(params.amplitude, params.period);
            // The wave grows with 2^(10(t - 1)). Near t = 1 the product a * Wave tends to -1,
            // hence the minus sign to arrive at 1.
            return -(e.a * std::exp2(10 * (t - 1)) * e.Wave(t - 1));
        }
        case Ease::OutElastic: {
            Elastic e(params.amplitude, params.period);
            // The wave dies away around 1; at t = 0 it would be -1, so the curve leaves from 0.
            return e.a * std::exp2(-10 * t) * e.Wave(t) + 1;
        }
        case Ease::InOutElastic: {
            // The longer period, 0.45 by default, suits a wave spread over both halves. u runs
            // from -1 to 1, and both branches give 0.5 at u = 0.
            Elastic e(params.amplitude, params.period * 1.5);
            double u = 2 * t - 1;
            if (u < 0)
                return -0.5 * e.a * std::exp2(10 * u) * e.Wave(u);
            return 0.5 * e.a * std::exp2(-10 * u) * e.Wave(u) + 1;
        }
        case Ease::InBounce:
            return 1 - BounceOut(1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
        case Ease::Flash:
            return PowOut(t, 8);
    }
    // Reached by a value outside the enumerators, which is treated as linear.
    return t;
}

float EaseValue(Ease ease, float t, const EaseParams& params) {
    return static_cast<float>(EaseValue(ease, static_cast<double>(t), params));
}

// The views point at string literals, so they stay valid for the whole run. A new curve needs a
// case here and in EaseValue; without one it is named "?" and moves linearly.
std::string_view EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InQuint:
            return "InQuint";
        case Ease::OutQuint:
            return "OutQuint";
        case Ease::InOutQuint:
            return "InOutQuint";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::InCirc:
            return "InCirc";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::InOutCirc:
            return "InOutCirc";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
        case Ease::Flash:
            return "Flash";
    }
    return "?";
}

}  // namespace engine

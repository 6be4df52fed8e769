#pragma once
// Easing curves for tweens. Every curve starts at exactly 0 and ends at exactly 1 (t outside [0, 1] is
// clamped first), so a tween always lands on its end value; back and elastic curves overshoot in
// between.
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // A near-instant move that settles on the end: 1 - (1 - t)^8 (90 % of the way after a quarter).
    Flash,
};

// The ease a tween gets when nobody picks one: a gentle slow-down towards the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far the back curves swing past their ends (about 10 % with the default).
inline constexpr float kDefaultBackOvershoot = 1.70158f;
// Elastic curves: amplitude (at least 1) and period, as a fraction of the tween.
inline constexpr float kDefaultElasticAmplitude = 1.0f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

struct EaseParams {
    float overshoot = kDefaultBackOvershoot;     // back curves
    float amplitude = kDefaultElasticAmplitude;  // elastic curves
    float period = kDefaultElasticPeriod;        // elastic curves (in-out uses 1.5 times this)
};

// Eased progress for t in [0, 1].
float EaseValue(Ease ease, float t, const EaseParams& params = {});
double EaseValue(Ease ease, double t, const EaseParams& params = {});

std::string_view EaseName(Ease ease);

}  // namespace engine

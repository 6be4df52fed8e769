#pragma once
// The shake of the gold and trophy counters when a reward lands on them: the content bobs 0.1 world
// units up and down three times and settles (seven linear moves of 0.1 s), while the shine fades in to
// 0.85 and out again; the shine shows only while the shake runs.
#include "engine/anim/Tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

struct HUDItemShake {
    static constexpr float Amplitude = 0.1f;
    static constexpr float StepDuration = 0.1f;
    static constexpr float ShineAlpha = 0.85f;
    static constexpr float ShineFadeDuration = 0.2f;
    static constexpr float ShineFadeOutAt = 0.4f;

    // Stops a shake still running first; none without content.
    static engine::Sequence Play(engine::RectTransform* content, engine::Image* shine);
    // Ends a running shake at once: the content back in place, the shine hidden.
    static void Stop(engine::Sequence& shake, engine::RectTransform* content, engine::Image* shine);
};

#pragma once
// The count of a heads-up display number: an integer tweened from the shown value to a target over one
// second with an out-quad ease, each step handed to the item, which writes it into its shown value and
// its text. Starting a count first stops the one still running (its number stays where it got), so two
// counts never fight over the same text and the later target is where the number ends.
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"

class HUDValueCount {
public:
    static constexpr float Duration = 1.0f;

    // `owner` ties the count to the item's view: it stops, without finishing, when the view goes.
    void Start(const engine::Object* owner, int from, int to, std::function<void(int)> onStep);
    // Leaves the number where it got.
    void Stop();
    bool IsRunning() const { return _tween.IsActive(); }

private:
    engine::Tween _tween;
};

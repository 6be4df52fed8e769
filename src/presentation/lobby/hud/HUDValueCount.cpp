/*
 * Runs one integer tween at a time, replacing the last, and reports its values through the
 * caller's callback.
 */
#include "presentation/lobby/hud/HUDValueCount.h"

#include <memory>
#include <utility>

#include "engine/anim/Tweens.h"

void HUDValueCount::Start(const engine::Object* owner, int from, int to, std::function<void(int)> onStep) {
    Stop();
    // The step and completion callbacks share one copy of onStep; completion passes the exact
    // target once more.
    auto step = std::make_shared<std::function<void(int)>>(std::move(onStep));
    _tween = engine::Tweens::Value(from, to, Duration, [step](int value) { (*step)(value); })
                 .SetEase(engine::Ease::OutQuad)
                 .SetTarget(owner)
                 .OnComplete([step, to] { (*step)(to); });
}

void HUDValueCount::Stop() {
    if (_tween.IsActive())
        _tween.Kill();
    _tween = {};
}

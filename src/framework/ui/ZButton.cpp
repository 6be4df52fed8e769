/*
 * Turns a click of the engine button into a short sequence: the pre-click callback runs at once,
 * the press animation starts, and the main callback follows after kClickDelay. From the click
 * until that callback has run, _onClick turns further clicks away unless _multiClick is set.
 * Callbacks may destroy the component, so a lifetime token is checked before its members are
 * touched again.
 */
#include "framework/ui/ZButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace framework {

void ZButton::Start() {
    // The press animation shows the click, so the engine button's own transition is turned off.
    if (engine::Button* button = _btn.get())
        button->transition = engine::SelectableTransition::None;
    if (!_animator)
        _animator = gameObject().GetComponent<engine::Animator>();
    if (!_animator)
        engine::Console::Error("Animator is NULL!");
}

void ZButton::OnDestroy() {
    // The engine button may outlive this component on the same object.
    if (engine::Button* button = _btn.get())
        for (auto id : _subscriptions)
            button->onClick.RemoveListener(id);
    _subscriptions.clear();
}

void ZButton::AddOnClickListener(Callback callback) {
    _onClickCallback = std::move(callback);
    engine::Button* button = _btn.get();
    if (!button)
        return;
    engine::LifetimeToken alive = Lifetime();
    _subscriptions.push_back(button->onClick.AddListener([this, alive] {
        if (!alive.expired())
            OnButtonClick();
    }));
}

void ZButton::RemoveOnClickListener() {
    _onClickCallback = nullptr;
    if (_subscriptions.empty())
        return;
    if (engine::Button* button = _btn.get())
        button->onClick.RemoveListener(_subscriptions.back());
    _subscriptions.pop_back();
}

void ZButton::SetInteractable(bool value) {
    if (engine::Button* button = _btn.get())
        button->SetInteractable(value);
}

void ZButton::SetDisable(bool value) {
    if (!_hasDisable)
        return;
    if (engine::GameObject* disabled = _containerDisable.get())
        disabled->SetActive(value);
    if (engine::GameObject* normal = _containerNormal.get())
        normal->SetActive(!value);
}

void ZButton::OnButtonClick() {
    engine::Button* button = _btn.get();
    // Without its animator the button was set up wrongly (reported on its first frame).
    if (!button || !_animator)
        return;
    if (!button->interactable() || (_onClick && !_multiClick))
        return;
    _onClick = true;
    engine::LifetimeToken alive = Lifetime();
    // Copies: a callback may replace or clear itself while it runs.
    if (Callback preClick = _onPreClickCallback)
        preClick();
    // The pre-click callback may have destroyed this component; the token is a local copy and can
    // still be asked.
    if (alive.expired())
        return;
    if (engine::Animator* animator = _animator.get())
        animator->Play(ANIMATION_CLICK, -1, 0);
    Invoke(
        [this, alive] {
            // Read when the delay ends, so a callback replaced in the meantime is the one that
            // runs, and a removed one is skipped while _onClick is still reset.
            if (Callback click = _onClickCallback)
                click();
            if (!alive.expired())
                _onClick = false;
        },
        kClickDelay);
}

}  // namespace framework

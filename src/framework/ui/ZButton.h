#pragma once
// The kit's button. It wraps an engine button and an animator: every accepted click plays the press
// animation from its start and reaches the owner's click callback 0.1 s later, so the player sees the
// press before the screen reacts. While that callback is pending further clicks are ignored, unless
// the button allows several (each then gets its own delayed callback, and each clears the pending flag
// when it runs). The pre-click callback runs at once.
//
// A button without an animator is a set-up error: its first frame writes "Animator is NULL!" to the
// console and the button stays without a working click (the frame loop goes on; nothing is thrown out
// of it).
//
// The delayed callback belongs to this component: it never runs once the button is destroyed, but it
// does run when the button was made non-interactable or hidden after the tap.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/ZControl.h"

namespace framework {

class ZButton : public ZControl {
public:
    static constexpr std::string_view ANIMATION_CLICK = "Button_Click";
    static constexpr float kClickDelay = 0.1f;

    using Callback = std::function<void()>;

    // Template set-up: the engine button, the two looks, the animator (left empty: the one on the
    // button's own object), whether the disabled look exists and whether clicks may overlap.
    void SetButton(engine::Button* button) { _btn = button; }
    void SetContainers(engine::GameObject* normal, engine::GameObject* disable) {
        _containerNormal = normal;
        _containerDisable = disable;
    }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    void SetHasDisable(bool hasDisable) { _hasDisable = hasDisable; }
    void SetMultiClick(bool multiClick) { _multiClick = multiClick; }

    engine::Button* Button() const { return _btn.get(); }
    // A click is waiting for its delayed callback.
    bool IsClickPending() const { return _onClick; }

    // Keeps the callback (replacing an earlier one) and subscribes the click handler once more: callers
    // pair every add with a remove.
    void AddOnClickListener(Callback callback);
    // Clears the callback and drops one subscription of the click handler.
    void RemoveOnClickListener();
    void AddOnPreClickListener(Callback callback) { _onPreClickCallback = std::move(callback); }
    void RemoveOnPreClickListener() { _onPreClickCallback = nullptr; }

    void SetInteractable(bool value);
    // Swaps to the disabled look and back; nothing when the button has no disabled look.
    void SetDisable(bool value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnButtonClick();

    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::GameObject> _containerNormal;
    engine::Ref<engine::GameObject> _containerDisable;
    engine::Ref<engine::Animator> _animator;
    bool _hasDisable = false;
    bool _multiClick = false;

    bool _onClick = false;
    Callback _onClickCallback;
    Callback _onPreClickCallback;
    // One entry per subscription on the engine button, most recent last.
    std::vector<engine::UIEvent<>::Id> _subscriptions;
};

}  // namespace framework

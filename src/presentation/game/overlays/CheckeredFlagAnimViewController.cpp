/*
 * Sits between an animator and the listeners of the flag. The play methods start a clip by its
 * hash, the clip's named events come back through handlers registered in SetAnimator, and each
 * receiver raises the matching public event with this controller as sender. SetAnimator must come
 * before playing, since without an animator the play calls do nothing and no event follows.
 */
#include "presentation/game/overlays/CheckeredFlagAnimViewController.h"

#include "framework/core/ZExtensions.h"

void CheckeredFlagAnimViewController::SetAnimator(engine::Animator* animator) {
    _animator = animator;
    if (!animator)
        return;
    // The handlers capture this, so each is registered with this component's lifetime token as its
    // owner.
    const engine::LifetimeToken owner = Lifetime();
    animator->AddEventHandler(
        "OnCheckeredFlagOpenAnimationMiddle", [this] { OnCheckeredFlagOpenAnimationMiddle(); }, owner);
    animator->AddEventHandler(
        "OnCheckeredFlagOpenAnimationCompleted", [this] { OnCheckeredFlagOpenAnimationCompleted(); }, owner);
    animator->AddEventHandler(
        "OnCheckeredFlagCloseAnimationMiddle", [this] { OnCheckeredFlagCloseAnimationMiddle(); }, owner);
    animator->AddEventHandler(
        "OnCheckeredFlagCloseAnimationCompleted", [this] { OnCheckeredFlagCloseAnimationCompleted(); },
        owner);
}

void CheckeredFlagAnimViewController::PlayCheckeredFlagOpenAnimation() {
    if (engine::Animator* animator = _animator.get())
        animator->Play(_openHash, 0);
}

void CheckeredFlagAnimViewController::PlayCheckeredFlagCloseAnimation() {
    if (engine::Animator* animator = _animator.get())
        animator->Play(_closeHash, 0);
}

// All four events go out with empty arguments; listeners tell the moments apart by which event
// they subscribed to.
void CheckeredFlagAnimViewController::Raise(const FlagEvent& e) {
    framework::ZExtensions::Raise(e, this, framework::ZEventArgs{});
}

void CheckeredFlagAnimViewController::OnCheckeredFlagOpenAnimationMiddle() {
    Raise(CheckeredFlagOpenAnimationMiddleEvent);
}
void CheckeredFlagAnimViewController::OnCheckeredFlagOpenAnimationCompleted() {
    Raise(CheckeredFlagOpenAnimationCompletedEvent);
}
void CheckeredFlagAnimViewController::OnCheckeredFlagCloseAnimationMiddle() {
    Raise(CheckeredFlagCloseAnimationMiddleEvent);
}
void CheckeredFlagAnimViewController::OnCheckeredFlagCloseAnimationCompleted() {
    Raise(CheckeredFlagCloseAnimationCompletedEvent);
}

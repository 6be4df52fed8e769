/*
 * Turns the end of each animation clip into an event for listeners outside. SetAnimator must run
 * before the play calls, which do nothing without an animator; each clip then reports back by a
 * named animation event, and its handler raises the matching public event with this controller as
 * sender.
 */
#include "presentation/game/overlays/GameplayLiveStandingAnimViewController.h"

#include "framework/core/ZExtensions.h"

void GameplayLiveStandingAnimViewController::SetAnimator(engine::Animator* animator) {
    _animator = animator;
    if (!animator)
        return;
    // The names must match the events set in the clips, and the lifetime token ties the handlers
    // to this component.
    animator->AddEventHandler(
        "OnInitAnimationCompleted", [this] { OnInitAnimationCompleted(); }, Lifetime());
    animator->AddEventHandler(
        "OnCloseAnimationCompleted", [this] { OnCloseAnimationCompleted(); }, Lifetime());
}

void GameplayLiveStandingAnimViewController::PlayInitAnimation() {
    if (engine::Animator* animator = _animator.get())
        animator->Play("Init", 0);
}

void GameplayLiveStandingAnimViewController::PlayCloseAnimation() {
    if (engine::Animator* animator = _animator.get())
        animator->Play("Close", 0);
}

void GameplayLiveStandingAnimViewController::OnInitAnimationCompleted() {
    framework::ZExtensions::Raise(GameplayLiveStandingInitAnimationCompletedEvent, this,
                                  framework::ZEventArgs{});
}

void GameplayLiveStandingAnimViewController::OnCloseAnimationCompleted() {
    framework::ZExtensions::Raise(GameplayLiveStandingCloseAnimationCompletedEvent, this,
                                  framework::ZEventArgs{});
}

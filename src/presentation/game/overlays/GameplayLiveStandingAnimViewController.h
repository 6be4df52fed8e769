#pragma once
// Slides the live standings panel in ("Init") and out ("Close"); each clip tells its end by an event.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

class GameplayLiveStandingAnimViewController : public engine::Component {
public:
    using PanelEvent =
        framework::ZEvent<GameplayLiveStandingAnimViewController*, const framework::ZEventArgs&>;
    PanelEvent GameplayLiveStandingInitAnimationCompletedEvent;
    PanelEvent GameplayLiveStandingCloseAnimationCompletedEvent;

    void SetAnimator(engine::Animator* animator);
    void PlayInitAnimation();
    void PlayCloseAnimation();
    void OnInitAnimationCompleted();
    void OnCloseAnimationCompleted();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Animator> _animator;
};

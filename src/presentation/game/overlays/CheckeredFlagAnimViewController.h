#pragma once
// The checkered flag between two rounds: "Open" covers the screen, "Close" uncovers it. The clips tell the
// middle and the end of each through their events, which this raises as its four events.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

class CheckeredFlagAnimViewController : public engine::Component {
public:
    using FlagEvent = framework::ZEvent<CheckeredFlagAnimViewController*, const framework::ZEventArgs&>;
    FlagEvent CheckeredFlagOpenAnimationMiddleEvent;
    FlagEvent CheckeredFlagOpenAnimationCompletedEvent;
    FlagEvent CheckeredFlagCloseAnimationMiddleEvent;
    FlagEvent CheckeredFlagCloseAnimationCompletedEvent;

    // The animator whose "Open" and "Close" clips call the four receivers below by name.
    void SetAnimator(engine::Animator* animator);
    engine::Animator* Animator() const { return _animator.get(); }

    void PlayCheckeredFlagOpenAnimation();
    void PlayCheckeredFlagCloseAnimation();

    void OnCheckeredFlagOpenAnimationMiddle();
    void OnCheckeredFlagOpenAnimationCompleted();
    void OnCheckeredFlagCloseAnimationMiddle();
    void OnCheckeredFlagCloseAnimationCompleted();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Raise(const FlagEvent& e);
    engine::Ref<engine::Animator> _animator;
    int _openHash = engine::Animator::StringToHash("Open");
    int _closeHash = engine::Animator::StringToHash("Close");
};

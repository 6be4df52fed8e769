#pragma once
// Base of the animated views: their animations call OnAnimationStarted and OnAnimationFinished, which
// tell whoever listens.
#include "engine/core/Component.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "services/scenes/TimelineAnimator.h"

namespace app {

class AnimViewController : public engine::Component {
public:
    using AnimationEvent = framework::ZEvent<AnimViewController*, const framework::ZEventArgs&>;
    AnimationEvent AnimationStartedEvent;
    AnimationEvent AnimationFinishedEvent;

    // The animator on the same object, found on first use and kept.
    TimelineAnimator* Animator();

    void OnAnimationStarted() {
        if (AnimationStartedEvent.HasSubscribers())
            AnimationStartedEvent.Raise(this, framework::ZEventArgs{});
    }
    void OnAnimationFinished() {
        if (AnimationFinishedEvent.HasSubscribers())
            AnimationFinishedEvent.Raise(this, framework::ZEventArgs{});
    }

protected:
    bool WantsUpdate() const override { return false; }

private:
    TimelineAnimator* _animator = nullptr;
};

}  // namespace app

#pragma once
// The tutorial's info bubble view: each scene has its own bubbles in places of its own; all of them
// follow the tutorial's steps and reveal their text as if typed, and a tap to continue shows the whole
// text at once.
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "presentation/common/tutorial/TutorialInfoModel.h"

class TutorialManager;

class TutorialInfoView : public framework::ZView<TutorialInfoModel, TutorialInfoModelData> {
public:
    // Every bubble's typing jumps to its full text.
    void SkipTextAnimation() { OnSkipTextAnimation(); }

protected:
    virtual void OnSkipTextAnimation() = 0;
    // Puts the bubbles to the model's current step.
    virtual void RefreshContent() {}

    // Follows the tutorial's steps: a step's start hands the model its step, the end of a part clears
    // it, and either way the bubbles are refreshed. Until StopFollowingSteps or the view goes.
    void FollowSteps(TutorialManager* tutorial);
    void StopFollowingSteps();

private:
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _partCompleted;
};

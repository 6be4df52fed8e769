#pragma once
// The tutorial's info bubble view: each scene has its own bubbles in places of its own; all of them
// follow the tutorial's steps and reveal their text as if typed, and a tap to continue shows the whole
// text at once.
#include "framework/mvc/ZView.h"
#include "presentation/common/tutorial/TutorialInfoModel.h"

class TutorialInfoView : public framework::ZView<TutorialInfoModel, TutorialInfoModelData> {
public:
    // Every bubble's typing jumps to its full text.
    void SkipTextAnimation() { OnSkipTextAnimation(); }

protected:
    virtual void OnSkipTextAnimation() = 0;
};

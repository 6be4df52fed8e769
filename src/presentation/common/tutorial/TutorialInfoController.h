#pragma once
// The info bubble's controller: the view follows the tutorial's steps by itself.
#include "presentation/common/PassiveTriple.h"
#include "presentation/common/tutorial/TutorialInfoView.h"

class TutorialInfoController
    : public PassiveController<TutorialInfoModel, TutorialInfoModelData, TutorialInfoView> {
public:
    void SkipTextAnimation() {
        if (View())
            View()->SkipTextAnimation();
    }
};

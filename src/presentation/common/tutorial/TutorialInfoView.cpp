/*
 * Carries tutorial events into the info model and then calls the RefreshContent hook, so a derived
 * view only has to draw the step it finds there.
 */
#include "presentation/common/tutorial/TutorialInfoView.h"

#include "managers/tutorial/TutorialManager.h"

void TutorialInfoView::FollowSteps(TutorialManager* tutorial) {
    if (!tutorial)
        return;
    _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
            if (!_model)
                return;
            // Stored before the refresh, which is meant to read the step from the model.
            _model->SetStepData(e.StepData);
            RefreshContent();
        },
        Lifetime());
    _partCompleted = tutorial->TutorialPartCompletedEvent.Subscribe(
        [this](TutorialManager*, const TutorialPartCompleteEventArgs&) {
            if (!_model)
                return;
            _model->SetStepData(nullptr);
            RefreshContent();
        },
        Lifetime());
}

void TutorialInfoView::StopFollowingSteps() {
    _stepStarted = {};
    _partCompleted = {};
}

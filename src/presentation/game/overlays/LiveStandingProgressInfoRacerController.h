/*
 * Links one racer's standing event to the redraw of its marker on the bar.
 */
#pragma once
// A marker's controller: it follows its own racer's standing.
#include "framework/mvc/ZController.h"
#include "presentation/game/overlays/LiveStandingProgressInfoRacerView.h"

class LiveStandingProgressInfoRacerController
    : public framework::ZController<LiveStandingProgressInfoRacerModel,
                                    LiveStandingProgressInfoRacerModelData,
                                    LiveStandingProgressInfoRacerView> {
public:
    // A standing change does not move the marker along the bar, so a newly measured position needs
    // this call.
    void RefreshSliderProgress() {
        if (auto* view = View())
            view->RefreshSliderProgress();
    }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnRacerStandingChanged(GameplayRacerData* sender, const framework::ZEventArgs& e);
    // The racer subscribed to, held so that removal reaches the same object.
    GameplayRacerDataPtr _racer;
};

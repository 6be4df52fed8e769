/*
 * Subscribes to the racer's standing change and answers each one by redrawing the marker's
 * pictures and then its drawing order.
 */
#include "presentation/game/overlays/LiveStandingProgressInfoRacerController.h"

void LiveStandingProgressInfoRacerController::OnAddEvents() {
    // Dropping the old subscription first keeps a repeated call from adding the handler twice.
    OnRemoveEvents();
    _racer = _model ? _model->RacerData() : nullptr;
    if (_racer)
        _racer->RacerStandingChangedEvent.Add(
            this, &LiveStandingProgressInfoRacerController::OnRacerStandingChanged);
}

void LiveStandingProgressInfoRacerController::OnRemoveEvents() {
    if (_racer)
        _racer->RacerStandingChangedEvent.Remove(
            this, &LiveStandingProgressInfoRacerController::OnRacerStandingChanged);
    _racer.reset();
}

void LiveStandingProgressInfoRacerController::OnRacerStandingChanged(GameplayRacerData*,
                                                                     const framework::ZEventArgs&) {
    if (auto* view = View()) {
        view->RefreshImages();
        view->RefreshTransform();
    }
}

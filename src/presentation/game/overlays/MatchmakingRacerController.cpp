/*
 * Sets the model active before the refresh, because the view reads that flag.
 */
#include "presentation/game/overlays/MatchmakingRacerController.h"

void MatchmakingRacerController::ActivateRacer() {
    if (_model)
        _model->SetIsActive(true);
    if (MatchmakingRacerView* view = View()) {
        view->Refresh();
        view->PlayShowAnimation();
    }
}

/*
 * Carries trophy totals from the trophy manager's event into the model and, when asked, starts the
 * view's count. The public calls pass straight to the view and do nothing without one.
 */
#include "presentation/lobby/hud/TrophyHUDItemController.h"

#include "managers/core/AppManagerContainer.h"
#include "managers/trophy/TrophyManager.h"

void TrophyHUDItemController::PlayRefreshAnimation() {
    if (View())
        View()->RefreshValueText();
}

void TrophyHUDItemController::PlayHudItemShakeAnimation() {
    if (View())
        View()->PlayHudItemShakeAnimation();
}

// Gives the zero vector when there is no view, which a caller cannot tell from a real position at
// the origin.
engine::Vec3 TrophyHUDItemController::GetHudItemImagePosition() const {
    return View() ? View()->GetHudItemImagePosition() : engine::Vec3{0, 0, 0};
}

void TrophyHUDItemController::OnAddEvents() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (!managers || !managers->Trophy())
        return;
    _trophyUpdated = managers->Trophy()->TrophyUpdatedEvent.Subscribe(
        [this](TrophyManager*, const TrophyUpdatedEventArgs& e) {
            if (!_model)
                return;
            // The model is updated first because the refresh call carries no number. With
            // PlayAnimation false the new total is stored and the view is not called.
            _model->UpdateCurrentValue(e.TotalTrophyCount);
            if (e.PlayAnimation)
                PlayRefreshAnimation();
        });
}

void TrophyHUDItemController::OnRemoveEvents() {
    _trophyUpdated = {};
}

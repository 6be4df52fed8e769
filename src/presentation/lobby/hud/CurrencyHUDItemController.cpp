/*
 * Feeds the currency record from the currency manager's update event and passes refresh, shake and
 * icon-position calls to the view, doing nothing, or returning the origin, without one.
 */
#include "presentation/lobby/hud/CurrencyHUDItemController.h"

#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"

void CurrencyHUDItemController::PlayRefreshAnimation() {
    if (View())
        View()->RefreshValueText();
}

void CurrencyHUDItemController::PlayHudItemShakeAnimation() {
    if (View())
        View()->PlayHudItemShakeAnimation();
}

engine::Vec3 CurrencyHUDItemController::GetHudItemImagePosition() const {
    return View() ? View()->GetHudItemImagePosition() : engine::Vec3{0, 0, 0};
}

void CurrencyHUDItemController::OnAddEvents() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (!managers || !managers->Currency())
        return;
    _currencyUpdated = managers->Currency()->CurrencyUpdatedEvent.Subscribe(
        [this](CurrencyManager*, const CurrencyUpdatedEventArgs& e) {
            if (!_model || e.Type != _model->HUDItemData().Type)
                return;
            // The real value is stored even when no animation is asked for. With 100 on screen and
            // an update to 150, the text stays at 100 until a later refresh counts from 100 to
            // 150.
            _model->UpdateCurrentValue(e.CurrentValue);
            if (e.PlayAnimation)
                PlayRefreshAnimation();
        });
}

void CurrencyHUDItemController::OnRemoveEvents() {
    _currencyUpdated = {};
}

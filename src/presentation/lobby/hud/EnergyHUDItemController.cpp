/*
 * Filters energy updates by the type in the model's configuration and stores the new value before
 * any animation, because the refresh reads its target from the record.
 */
#include "presentation/lobby/hud/EnergyHUDItemController.h"

#include "managers/core/AppManagerContainer.h"
#include "managers/energy/EnergyManager.h"

void EnergyHUDItemController::PlayRefreshAnimation() {
    if (View())
        View()->Refresh();
}

void EnergyHUDItemController::OnAddEvents() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (!managers || !managers->Energy())
        return;
    _energyUpdated = managers->Energy()->EnergyUpdatedEvent.Subscribe(
        [this](EnergyManager*, const EnergyUpdatedEventArgs& e) {
            if (!_model || !_model->EnergyConfigData() || e.Type != _model->EnergyConfigData()->Type)
                return;
            // Without PlayAnimation only the record changes; the number, bar and plus icon wait
            // for the next refresh.
            _model->HUDItemData().UpdateCurrentValue(e.CurrentValue);
            if (e.PlayAnimation)
                PlayRefreshAnimation();
        });
}

void EnergyHUDItemController::OnRemoveEvents() {
    _energyUpdated = {};
}

#pragma once
// Keeps the energy counter's real value up to date while it is shown; an update that asks for it counts
// the number and glides the bar.
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/lobby/hud/EnergyHUDItemView.h"

class EnergyHUDItemController
    : public framework::ZController<EnergyHUDItemModel, EnergyHUDItemModelData, EnergyHUDItemView> {
public:
    void PlayRefreshAnimation();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    framework::ZEventSubscription _energyUpdated;
};

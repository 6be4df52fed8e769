#pragma once
// Keeps the gold counter's real balance up to date while it is shown; an update that asks for it
// counts the number on screen.
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/lobby/hud/CurrencyHUDItemView.h"

class CurrencyHUDItemController
    : public framework::ZController<CurrencyHUDItemModel, CurrencyHUDItemModelData, CurrencyHUDItemView> {
public:
    void PlayRefreshAnimation();
    void PlayHudItemShakeAnimation();
    engine::Vec3 GetHudItemImagePosition() const;

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    framework::ZEventSubscription _currencyUpdated;
};

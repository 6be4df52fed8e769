#pragma once
// Keeps the trophy counter's real total up to date while it is shown; an update that asks for it
// counts the number on screen.
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/lobby/hud/TrophyHUDItemView.h"

class TrophyHUDItemController
    : public framework::ZController<TrophyHUDItemModel, TrophyHUDItemModelData, TrophyHUDItemView> {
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
    framework::ZEventSubscription _trophyUpdated;
};

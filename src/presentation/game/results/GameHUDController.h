#pragma once
// Owns the end-of-derby heads-up display's counters. They are made with the totals from before the
// derby and keep showing them when the display comes in; the gold counts up (and shakes) when the first
// coin arrives, the trophies when the results' trophy widget has filled.
#include <memory>
#include <vector>

#include "framework/mvc/ZController.h"
#include "presentation/game/results/GameHUDView.h"
#include "presentation/lobby/hud/CurrencyHUDItemController.h"
#include "presentation/lobby/hud/EnergyHUDItemController.h"
#include "presentation/lobby/hud/TrophyHUDItemController.h"

class GameHUDController : public framework::ZController<GameHUDModel, GameHUDModelData, GameHUDView> {
public:
    void PlayTrophyHudHudItemAnimation();
    void PlayGoldCoinHudRefreshAnimation();
    void PlayGoldCoinHudItemShakeAnimation();
    engine::Vec3 GetGoldCoinHudItemImagePosition() const;

    const std::vector<std::unique_ptr<CurrencyHUDItemController>>& CurrencyItems() const { return _currency; }
    const std::vector<std::unique_ptr<TrophyHUDItemController>>& TrophyItems() const { return _trophies; }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    CurrencyHUDItemController* FirstGoldItem() const;

    std::vector<std::unique_ptr<CurrencyHUDItemController>> _currency;
    std::vector<std::unique_ptr<EnergyHUDItemController>> _energy;
    std::vector<std::unique_ptr<TrophyHUDItemController>> _trophies;
};

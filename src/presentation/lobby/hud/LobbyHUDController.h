#pragma once
// Makes the heads-up display's counters from the player's values at that moment, one per view of each
// list, keeps its scroll on the lobby's page and passes the Back button's request up.
#include <memory>
#include <vector>

#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/lobby/LobbyPlainEvent.h"
#include "presentation/lobby/hud/CurrencyHUDItemController.h"
#include "presentation/lobby/hud/EnergyHUDItemController.h"
#include "presentation/lobby/hud/LobbyHUDView.h"
#include "presentation/lobby/hud/ProfileHUDItemController.h"
#include "presentation/lobby/hud/TrophyHUDItemController.h"

class LobbyHUDController : public framework::ZController<LobbyHUDModel, LobbyHUDModelData, LobbyHUDView> {
public:
    LobbyPlainEvent HorseMainMenuRequestedEvent;

    // Counts gold and trophies up to their real values and refreshes the energy; the avatar is left.
    void RefreshHUDItems();

    const std::vector<std::unique_ptr<ProfileHUDItemController>>& ProfileItems() const {
        return _profileItems;
    }
    const std::vector<std::unique_ptr<CurrencyHUDItemController>>& CurrencyItems() const {
        return _currencyItems;
    }
    const std::vector<std::unique_ptr<EnergyHUDItemController>>& SlotEnergyItems() const {
        return _energyItems;
    }
    const std::vector<std::unique_ptr<TrophyHUDItemController>>& TrophyItems() const { return _trophyItems; }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    template <class F>
    void ForEachItem(F f);

    std::vector<std::unique_ptr<ProfileHUDItemController>> _profileItems;
    std::vector<std::unique_ptr<CurrencyHUDItemController>> _currencyItems;
    std::vector<std::unique_ptr<EnergyHUDItemController>> _energyItems;
    std::vector<std::unique_ptr<TrophyHUDItemController>> _trophyItems;
    framework::ZEventSubscription _backRequested;
    framework::ZEventSubscription _lobbyStateChanged;
};

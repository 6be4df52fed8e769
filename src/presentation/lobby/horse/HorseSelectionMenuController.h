#pragma once
// The horse list: one card per horse of the stable, owned horses first, each run by rarity; the
// cards' states follow the horse in use, and each card is bound to today's horse deal that sells its
// horse.
#include <memory>
#include <vector>

#include "framework/core/ZEventSubscription.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/lobby/horse/HorseItemController.h"
#include "presentation/lobby/horse/HorseSelectionMenuView.h"

class HorseSelectionMenuController
    : public PassiveController<HorseSelectionMenuModel, HorseSelectionMenuModelData, HorseSelectionMenuView> {
public:
    // The cards' sibling order set to the list's order.
    void RefreshOrder();
    // Each card takes the first deal of today's horse deals that gives its horse, or none.
    void RefreshHorseItemDailyDeal();

    const std::vector<std::unique_ptr<HorseItemController>>& HorseItemControllers() const {
        return _horseItemControllerList;
    }
    // The card of a horse, or none.
    HorseItemController* CardOf(const std::string& horseId) const;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    std::vector<std::unique_ptr<HorseItemController>> _horseItemControllerList;
    framework::ZEventSubscription _horseUnlocked;
    framework::ZEventSubscription _dailyDealsUpdated;
};

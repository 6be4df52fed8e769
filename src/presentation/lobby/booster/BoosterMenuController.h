#pragma once
// The booster page's controller: one tile per booster of the player's stock (Diamond boosters in
// their own section) and one carousel card per booster bundle of the store (a product listed twice
// gets one card). Leaving the lobby clears the carousel.
#include <memory>
#include <vector>

#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/lobby/booster/BoosterMenuView.h"

namespace engine {
class GameObject;
}  // namespace engine
class BoosterItemData;
class StoreBundleItemConfigData;

class BoosterMenuController
    : public framework::ZController<BoosterMenuModel, BoosterMenuModelData, BoosterMenuView> {
public:
    static constexpr float BundleCardWidth = 1080;

    // The page's record from the store's bundle list.
    static std::shared_ptr<BoosterMenuModelData> MakeModelData();

    std::size_t BoosterItemCount() const { return _boosterItems.size(); }
    std::size_t BundleCardCount() const { return _bundleCards.size(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void CreateBoosterItems();
    void CreateBundleCards();

    struct BoosterItem {
        std::shared_ptr<BoosterItemData> Data;
        engine::Ref<engine::GameObject> View;
    };
    struct BundleCard {
        std::shared_ptr<const StoreBundleItemConfigData> Bundle;
        engine::Ref<engine::GameObject> View;
    };
    std::vector<BoosterItem> _boosterItems;
    std::vector<BundleCard> _bundleCards;
    framework::ZEventSubscription _offerUpdated;
};

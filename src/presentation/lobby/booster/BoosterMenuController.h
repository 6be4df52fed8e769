#pragma once
// The booster page's controller: one booster card per booster of the player's stock (Diamond boosters
// in their own section) and one carousel page with a bundle card per booster bundle of the store (a
// product listed twice gets one). The cards take their state from the store's bundles, the trophy road
// and the current booster offer, and take it again when the offer changes. Leaving the lobby clears
// the carousel.
#include <memory>
#include <vector>

#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/lobby/booster/BoosterBundleItemView.h"
#include "presentation/lobby/booster/BoosterItemView.h"
#include "presentation/lobby/booster/BoosterMenuView.h"

namespace engine {
class GameObject;
}  // namespace engine
class BoosterBundleItemView;
class BoosterItemData;
class BoosterItemView;
class StoreMenuBundleBoosterItemController;

class BoosterMenuController
    : public framework::ZController<BoosterMenuModel, BoosterMenuModelData, BoosterMenuView> {
public:
    static constexpr float BundleCardWidth = 1080;

    BoosterMenuController();
    ~BoosterMenuController() override;

    // The page's record from the store's bundle list.
    static std::shared_ptr<BoosterMenuModelData> MakeModelData();

    std::size_t BoosterItemCount() const { return _boosterItems.size(); }
    std::size_t BundleCardCount() const { return _bundleCards.size(); }
    BoosterItemView* BoosterItemAt(std::size_t index) const;
    BoosterBundleItemView* BundleCardAt(std::size_t index) const;

    // A card's play: the booster becomes the active one and the lobby goes to the home page, where each
    // derby's card starts it.
    void OnBoosterItemInitiateDerbyRequested(const std::shared_ptr<BoosterItemData>& booster);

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
    void RefreshBoosterItemStates();

    std::vector<engine::Ref<BoosterItemView>> _boosterItems;
    std::vector<std::unique_ptr<StoreMenuBundleBoosterItemController>> _bundleCards;
    framework::ZEventSubscription _offerUpdated;
    std::vector<framework::ZEventSubscription> _cardRequests;
};

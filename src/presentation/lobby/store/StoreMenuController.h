#pragma once
// The store page's controller: one card per offer, in the sections of the page. It relays the store's
// purchase successes to the deal cards, rebuilds every card when the store renews a deal group (the
// old cards are destroyed, so no section keeps a card of a group that is gone), opens the booster
// bundles past the first two on MORE OFFERS and folds them again when the player leaves the store, and
// scrolls to the energy or gold section when the store asks.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "managers/store/StoreEventArgs.h"
#include "presentation/lobby/store/StoreMenuView.h"

namespace engine {
class GameObject;
}  // namespace engine
class StoreDailyDealItemView;
class StoreProductItemView;
class StoreMenuBundleDailyDealItemController;
class StoreMenuBundleBoosterItemController;

class StoreMenuController : public framework::ZController<StoreMenuModel, StoreMenuModelData, StoreMenuView> {
public:
    StoreMenuController();
    ~StoreMenuController() override;

    // Booster bundle cards shown before MORE OFFERS.
    static constexpr std::size_t BoosterBundlesInitialShowCount = 2;

    // The page's record from the store manager's lists and groups.
    static std::shared_ptr<StoreMenuModelData> MakeModelData();

    framework::ZEvent<const void*, const StorePurchaseSuccessEventArgs&> StorePurchaseSuccessEvent;

    const std::vector<engine::Ref<StoreProductItemView>>& ProductCards() const { return _productCards; }
    const std::vector<engine::Ref<StoreDailyDealItemView>>& DailyDealCards() const { return _dailyDealCards; }
    std::size_t BundleDealCardCount() const { return _bundleDealCards.size(); }
    // The booster bundle pages in list order.
    std::vector<engine::GameObject*> BoosterBundleCards() const;
    // The bundle-deal page of that product, none when the page holds no such deal.
    engine::GameObject* BundleDealCard(const std::string& productId) const;
    StoreMenuBundleDailyDealItemController* BundleDealController(const std::string& productId) const;

    void OnMoreOffersRequested();
    void OnStoreSnapToRewardRequested(RewardType rewardType);
    void OnStoreInitialized();
    void RefreshInnerMVCs();
    void OnStorePurchaseSuccess(const void* sender, const StorePurchaseSuccessEventArgs& e);

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeInnerMVCs();
    void ShowInnerMVCs();
    void HideInnerMVCs();
    void DeInitializeInnerMVCs();
    void ShowBoosterBundles(bool isForMoreOffers);
    void HideBoosterBundles(bool isForMoreOffers);
    void OnLobbyStateChanged();
    void SubscribeDealCards();
    void RefreshView();

    std::vector<engine::Ref<StoreProductItemView>> _productCards;
    std::vector<std::unique_ptr<StoreMenuBundleDailyDealItemController>> _bundleDealCards;
    std::vector<std::unique_ptr<StoreMenuBundleBoosterItemController>> _boosterBundleCards;
    std::vector<engine::Ref<StoreDailyDealItemView>> _dailyDealCards;
    std::vector<framework::ZEventSubscription> _dealRelays;
    std::vector<framework::ZEventSubscription> _subscriptions;
    bool _eventsAdded = false;
};

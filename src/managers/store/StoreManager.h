#pragma once
// The store: its catalogue, read from the store configuration at every access, every purchase (for gold
// or free) with its popups, sounds and announcements, the pack offered when gold or slot energy runs
// short, and the two timed groups of the store page.
//
// A purchase runs start to end within one call: the processing popup, the charge, the grant through the
// reward manager, the success or failure popup, then the purchase sound. An item whose product id grants
// nothing is refused before anything is charged.
//
// The timed groups are the horse daily deals (the group's own deals plus horse deals picked for the
// player by horse class) and the booster daily-deal bundles. Each is one configured group of a numbered
// cycle (0, 1, 2, ..., then back to 1: group 0 only opens a new player's store), lasts its configured
// seconds and is replaced on the heartbeat tick once its time is up. A group that ran out while the game
// was closed is replaced when the manager begins, its new period starting then; periods never catch up.
// While the horse-purchase lesson is not done, every renewal of the daily deals goes back to group 0.
#include <memory>
#include <string>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/economy/CurrencyData.h"
#include "data/config/economy/EconomyEnums.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreGroupConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "data/save/store/StoreData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZManager.h"
#include "framework/ui/ZPopupConfigData.h"
#include "managers/core/GameStoreEventArgs.h"
#include "managers/store/StoreEventArgs.h"

class TimerManager;

class StoreManager : public framework::ZManager<> {
public:
    // True from the start of a purchase until it has completed or failed; the application does not
    // reset on its return from the background meanwhile.
    static inline bool IsProcessingPurchase = false;
    // The store sells as soon as the manager has begun.
    static constexpr bool IsStoreInitialized = true;
    // The horse the horse-purchase lesson has the player buy; its deal stays on sale until then.
    static constexpr const char* STORE_TUTORIAL_HORSE_ID = "id_horse_horsie";

    using StorePurchaseSuccessEventHandler =
        framework::ZEvent<StoreManager*, const StorePurchaseSuccessEventArgs&>;
    using StorePurchaseFailedEventHandler =
        framework::ZEvent<StoreManager*, const StorePurchaseFailedEventArgs&>;
    using StoreSnapToRewardRequestedEventHandler =
        framework::ZEvent<StoreManager*, const StoreSnapToRewardRequestedEventArgs&>;
    using ShowGameStoreEventHandler = framework::ZEvent<StoreManager*, const GameStoreShowEventArgs&>;
    using HideGameStoreEventHandler = framework::ZEvent<StoreManager*, const GameStoreHideEventArgs&>;
    using StoreGroupUpdatedEventHandler = framework::ZEvent<StoreManager*, const framework::ZEventArgs&>;

    using ProductList = std::vector<std::shared_ptr<const StoreProductConfigData>>;
    using OfferList = std::vector<std::shared_ptr<const StoreOfferConfigData>>;
    using DailyDealGroupList = std::vector<std::shared_ptr<StoreDailyDealGroupConfigData>>;
    using BundleGroupList = std::vector<std::shared_ptr<StoreDailyDealBundleGroupConfigData>>;
    using HorseList = std::vector<std::shared_ptr<HorseItemData>>;

    // ---- Catalogue: new lists at every read; empty (or none) before the configuration has loaded. ----
    ProductList StoreProductConfigDataList() const;
    OfferList StoreOfferConfigDataList() const;
    ::StoreDailyDealConfigDataList StoreDailyDealConfigDataList() const;
    ::StoreBoosterOfferConfigDataList StoreBoosterOfferConfigDataList() const;
    BundleGroupList StoreBoosterDailyDealBundleConfigDataList() const;
    std::shared_ptr<const StoreBundleConfigData> StoreBoosterBundleConfigData() const;

    // ---- The saved timed groups; none before the first group. ----
    std::shared_ptr<::StoreDailyDealGroupData> StoreDailyDealGroupData() const;
    std::shared_ptr<StoreDailyDealBundleGroupData> StoreBoosterDailyDealBundleGroupData() const;

    // ---- Purchases. Callers of a gold item ask CurrencyManager::AllowBuyWithCurrency first and offer
    // the gold packs instead when it is false; free items come straight here. ----
    void PurchaseProduct(const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData);
    void PurchaseProductWithVC(const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData);
    void PurchaseProductFree(const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData);
    void OnStorePurchaseFailed(StoreManager* sender, const StorePurchaseFailedEventArgs& e);
    // Grants what the item gives; false (and nothing granted) when its product id grants nothing.
    bool GivePurchasedProductRewards(const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData);
    // Whether the item's product id would grant something.
    bool AllowGivePurchasedProductRewards(const StoreItemConfigData& storeItemConfigData) const;
    void PlayPurchaseSfx(const StoreProductConfigData& storeProductConfigData);

    // ---- Popups and the store page. ----
    void ShowPurchaseProductPopup(const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData);
    void ShowPurchaseBoosterBundlePopup(const std::shared_ptr<const StoreBundleItemConfigData>& bundle);
    // The smallest gold pack that covers the shortfall, or the largest when none does.
    void ShowNotEnoughResourcesPopup(CurrencyType currencyType, int price);
    // The first slot-energy pack.
    void ShowNotEnoughResourcesPopup(EnergyType energyType);
    // The cheapest bundle of the booster bundle holding an item of that booster; none when none does.
    std::shared_ptr<const StoreBundleItemConfigData> GetCheapestBoosterBundleItemConfigDataForBoosterType(
        BoosterType boosterType) const;
    void StoreSnapToRewardSection(RewardType rewardType);
    // The popup request, when given, opens once the store is hidden again.
    void ShowGameStore(std::shared_ptr<framework::ZPopupConfigData> popupConfigData = nullptr);
    void HideGameStore();

    // ---- Timed groups. ----
    void InitializeStoreConfig();
    void InitializeStore();
    void InitializeDailyDeals();
    void InitializeBoosterDailyDealBundle();
    void CreateNextStoreDailyDealGroupData();
    void CreateNextStoreBoosterDailyDealBundleData();
    // The horse deals of a group for this player.
    ::StoreDailyDealConfigDataList CreateStoreDailyDealConfigDataListForHorse(
        const StoreDailyDealGroupConfigData& group) const;
    // The same over given horses and horse deals (in configuration order); a horse's class and rating
    // come from its linked asset.
    static ::StoreDailyDealConfigDataList CreateStoreDailyDealConfigDataListForHorse(
        const StoreDailyDealGroupConfigData& group, const HorseList& horseDataList,
        ::StoreDailyDealConfigDataList pool, bool storeHorsePurchaseComplete);
    // One horse deal for horses of one class: the first (or last) deal of the pool selling one of them,
    // and with lookAtOwnership one the player does not own; none when none qualifies.
    static std::shared_ptr<const StoreDailyDealConfigData> CalculateStoreDailyDealConfigDataForHorse(
        const HorseList& horsesOfClass, const ::StoreDailyDealConfigDataList& pool, bool lookAtOwnership,
        bool selectFromBeginning);

    StorePurchaseSuccessEventHandler StorePurchaseSuccessEvent;
    StorePurchaseFailedEventHandler StorePurchaseFailedEvent;
    StoreSnapToRewardRequestedEventHandler StoreSnapToRewardRequestedEvent;
    ShowGameStoreEventHandler ShowGameStoreEvent;
    HideGameStoreEventHandler HideGameStoreEvent;
    StoreGroupUpdatedEventHandler StoreDailyDealGroupUpdatedEvent;
    StoreGroupUpdatedEventHandler StoreBoosterDailyDealBundleUpdatedEvent;

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}
    void AddEvents();
    void RemoveEvents();

private:
    void OnTimerManagerTimerTicked(TimerManager* sender, const framework::ZEventArgs& args);
    // Each answers whether a new group was stored.
    bool RenewDailyDeals();
    bool RenewBoosterDailyDealBundle();
    bool StoreNextDailyDealGroup();
    bool StoreNextBoosterDailyDealBundleGroup();
    void ShowSuccessPopupUnlessConsumable(const std::shared_ptr<const StoreItemConfigData>& item,
                                          const RewardData* reward);
    void PlayPurchaseSound(const StoreItemConfigData& item);
    static void PlayAudio(const char* audioClipName);

    std::shared_ptr<framework::ZPopupConfigData> _hideGameStorePopupConfigData;
};

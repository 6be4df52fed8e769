#pragma once
// The player's boosters: one item per booster kind with a count and a locked or unlocked state, and the
// one active booster taken into the next derby. Each derby entered uses up one item of the active
// booster, and a derby won in first place gives it back once the first tutorial derby is behind the
// player. Unlocking a booster at least as good as the active one makes it the active one.
//
// It also runs the store's rotating booster offer: one still-locked booster at a time, drawn with
// weights by star rank (BoosterOfferHelper) and offered for the configured number of seconds; the
// heartbeat tick renews it once its time is up. A period that ends while the game is closed is
// replaced by one new period, at start-up or at the next tick; periods are never made up. The offer
// stops for good once every booster of the offer lists is unlocked.
//
// Inventory changes are saved in the booster collection, the offer period in the store collection, at
// once.
#include <memory>
#include <string>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/config/store/StoreGroupConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "data/save/store/StoreData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZManager.h"
#include "framework/ui/PopupType.h"

class TimerManager;

struct ActiveBoosterItemUpdatedEventArgs {
    std::shared_ptr<::BoosterItemData> BoosterItemData;
};

struct BoosterItemUnlockedEventArgs {
    // The booster's configuration id.
    std::string Id;
};

struct BoosterItemCountUpdatedEventArgs {
    std::string Id;
    int CurrentValue = 0;
    bool PlayAnimation = false;
};

struct BoosterItemStoreOfferUpdatedEventArgs {
    // The offered booster item's id; "" when nothing is offered.
    std::string Id;
};

class BoosterManager : public framework::ZManager<> {
public:
    using ActiveBoosterItemUpdatedEventHandler =
        framework::ZEvent<BoosterManager*, const ActiveBoosterItemUpdatedEventArgs&>;
    using BoosterItemUnlockedEventHandler =
        framework::ZEvent<BoosterManager*, const BoosterItemUnlockedEventArgs&>;
    using BoosterItemCountUpdatedEventHandler =
        framework::ZEvent<BoosterManager*, const BoosterItemCountUpdatedEventArgs&>;
    using BoosterItemStoreOfferUpdatedEventHandler =
        framework::ZEvent<BoosterManager*, const BoosterItemStoreOfferUpdatedEventArgs&>;

    // Each read from the repositories at every call; none (or empty) before the data has loaded.
    BoosterItemDataPtr ActiveBoosterItemData() const;
    std::vector<BoosterItemDataPtr> BoosterItemDataList() const;
    std::shared_ptr<StoreBoosterOfferGroupData> BoosterStoreOfferGroupData() const;
    std::shared_ptr<const StoreBoosterOfferGroupConfigData> BoosterOfferGroupConfigData() const;

    // The current offer, in memory only: none until an offer was chosen in this run. The item keeps its
    // last value when a later draw finds nothing.
    std::shared_ptr<const StoreBoosterOfferConfigData> ActiveBoosterStoreOfferConfigData;
    BoosterItemDataPtr ActiveBoosterItemOfferData;

    // Nothing for a kind without an item or one already unlocked.
    void UnlockBoosterItem(BoosterType boosterType);
    // Nothing for a kind without an item.
    void ActivateBoosterItem(BoosterType boosterType);

    // The active booster's item exists and holds at least one item.
    bool AllowPlayWithActiveBoosterItem() const;
    bool AllowPlayWithBoosterItem(BoosterType boosterType) const;
    // No booster has an item left.
    bool AllowGiveGiftBoosterItem() const;
    // An offer is chosen, its booster is still locked, and some booster of the offer lists is locked.
    bool AllowShowBoosterItemOffer() const;

    // One item of the active booster, without animation, for the derby about to start.
    void ConsumeBoosterItemForPlayDerby();
    // The item back after a first place, once the first tutorial derby is complete; else nothing.
    void RefillBoosterItemForPlayDerby();

    // A locked booster is unlocked first.
    void IncreaseBoosterItemAmount(BoosterType boosterType, int amount, bool withAnim);
    // Stops at 0.
    void DecreaseBoosterItemAmount(BoosterType boosterType, int amount, bool withAnim);
    // A negative count gives 0.
    void UpdateBoosterItemAmount(BoosterType boosterType, int newCount, bool withAnim);

    void ShowBoosterSelectionPopup(framework::PopupType popupType,
                                   const std::shared_ptr<const DerbyConfigData>& derbyConfigData);
    void HideBoosterSelectionPopup();
    void ShowBoosterGiftPopup(framework::PopupType popupType);
    // Only for a booster product or a booster offer whose reward is a booster item of a configured kind.
    void ShowPurchaseBoosterPopup(framework::PopupType popupType,
                                  const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData);

    ActiveBoosterItemUpdatedEventHandler ActiveBoosterItemUpdatedEvent;
    BoosterItemUnlockedEventHandler BoosterItemUnlockedEvent;
    BoosterItemCountUpdatedEventHandler BoosterItemCountUpdatedEvent;
    BoosterItemStoreOfferUpdatedEventHandler BoosterItemStoreOfferUpdatedEvent;

protected:
    void OnBuild() override { InitializeBoosterOffer(); }
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}
    void AddEvents();
    void RemoveEvents();

private:
    // The offer check of start-up and of the tick: renews an expired period, starts the first one, and
    // chooses the offer.
    void InitializeBoosterOffer();
    void OnTimerManagerTimerTicked(TimerManager* sender, const framework::ZEventArgs& args);
    void RemoveTickHandler();
    void CreateNextStoreBoosterOfferDealGroupData();
    void UpdateActiveBoosterItemOfferData(bool renewed);
    std::shared_ptr<const StoreBoosterOfferConfigData> GetActiveBoosterOfferConfigData(bool renewed) const;
    BoosterItemDataPtr FindItem(BoosterType boosterType) const;
    void SaveBoosters() const;
    void RaiseCountUpdated(const BoosterItemData& item, bool withAnim);
};

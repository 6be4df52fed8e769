/*
 * Manages the player's boosters: unlocking, activating and counting them, opening their popups and
 * running a timed store offer. Booster and offer state lives in the save repositories, which are
 * looked up on each use, while the manager itself keeps the current offer's config and booster
 * item. Inventory changes follow one pattern: find the item, change it, save, then raise an event,
 * so listeners run after the save. The offer is driven by timer ticks: when its period ends,
 * InitializeBoosterOffer starts a new period and picks an offer, and ticking stops once the helper
 * reports all offered boosters unlocked.
 */
#include "managers/booster/BoosterManager.h"

#include <fmt/format.h>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/store/StoreDataRepository.h"
#include "framework/data/UtcDateTime.h"
#include "framework/log/ZLogger.h"
#include "managers/booster/BoosterOfferHelper.h"
#include "managers/booster/BoosterPopupData.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/timer/TimerManager.h"
#include "managers/tutorial/TutorialHelper.h"

using framework::UtcDateTime;
using framework::ZExtensions;
using framework::ZLogger;

namespace {
constexpr const char* kChannel = "ManagerLog";
const char* kTypeName = "BoosterManager";

BoosterDataRepository* Boosters() {
    return RepositoryContainer::Instance().Booster();
}

StoreDataRepository* Store() {
    return RepositoryContainer::Instance().Store();
}

// The container can be absent, so callers must handle a null result; the same holds for Timer
// below.
PopupManager* Popups() {
    auto* container = AppManagerContainer::Instance();
    return container ? container->Popup() : nullptr;
}

TimerManager* Timer() {
    auto* container = AppManagerContainer::Instance();
    return container ? container->Timer() : nullptr;
}

void NotFound(const char* operation, BoosterType boosterType) {
    ZLogger::Log(fmt::format("{0}: {1}: BoosterType: {2} - BoosterItemData Not Found!", kTypeName, operation,
                             ZExtensions::GetDescriptionFromEnum(boosterType)),
                 kChannel);
}

// The popup's name also serves as the operation name in the log. Without a popup manager the
// request is dropped with a warning, not queued for later.
void ShowPopup(const char* popupName, framework::PopupType popupType,
               std::shared_ptr<framework::ZBehaviourData> data) {
    auto* popups = Popups();
    if (!popups) {
        ZLogger::Log(fmt::format("{0}: {1}: PopupManager is NULL!", kTypeName, popupName), kChannel,
                     framework::LogLevel::Warning);
        return;
    }
    popups->Show(PopupManager::CreatePopupConfigData(popupName, popupType, std::move(data), false));
}

// The reward of a booster product or a booster offer; none for any other kind of store item.
std::shared_ptr<const BoosterItemRewardData> BoosterRewardOf(const StoreItemConfigData& item) {
    // Stays null for other product types or when the cast does not match the declared type. The
    // final cast accepts a null pointer and also turns a reward that is not a booster reward into
    // null, so callers need a single check.
    std::shared_ptr<const RewardData> reward;
    if (item.StoreProductType == StoreProductType::Product) {
        if (const auto* product = dynamic_cast<const StoreProductConfigData*>(&item))
            reward = product->RewardData;
    } else if (item.StoreProductType == StoreProductType::BoosterOffer) {
        if (const auto* offer = dynamic_cast<const StoreBoosterOfferConfigData*>(&item))
            reward = offer->RewardData;
    }
    return std::dynamic_pointer_cast<const BoosterItemRewardData>(reward);
}

}  // namespace

// ---- State ---------------------------------------------------------------------------------------------

BoosterItemDataPtr BoosterManager::ActiveBoosterItemData() const {
    auto* repository = Boosters();
    return repository ? repository->GetActiveBoosterItemData() : nullptr;
}

std::vector<BoosterItemDataPtr> BoosterManager::BoosterItemDataList() const {
    auto* repository = Boosters();
    return repository ? repository->GetBoosterItemDataList() : std::vector<BoosterItemDataPtr>{};
}

std::shared_ptr<StoreBoosterOfferGroupData> BoosterManager::BoosterStoreOfferGroupData() const {
    auto* repository = Store();
    return repository ? repository->GetStoreBoosterOfferGroupData() : nullptr;
}

std::shared_ptr<const StoreBoosterOfferGroupConfigData> BoosterManager::BoosterOfferGroupConfigData() const {
    auto* repository = ConfigRepositoryContainer::Instance().StoreConfig();
    return repository ? repository->GetStoreBoosterOfferGroupConfigData() : nullptr;
}

// Null means either no repository or no such item. A non-null result therefore also shows that the
// repository exists, which is why UnlockBoosterItem and ActivateBoosterItem use Boosters() without
// checking it again.
BoosterItemDataPtr BoosterManager::FindItem(BoosterType boosterType) const {
    auto* repository = Boosters();
    return repository ? repository->GetBoosterItemData(boosterType) : nullptr;
}

void BoosterManager::SaveBoosters() const {
    if (auto* repository = Boosters())
        repository->Save();
}

// Reads the count from the item itself, so it must be called after the change; listeners then get
// the resulting total, not the amount added or removed.
void BoosterManager::RaiseCountUpdated(const BoosterItemData& item, bool withAnim) {
    ZExtensions::Raise(BoosterItemCountUpdatedEvent, this,
                       BoosterItemCountUpdatedEventArgs{item.Id, item.Count, withAnim});
}

// ---- Inventory -----------------------------------------------------------------------------------------

void BoosterManager::UnlockBoosterItem(BoosterType boosterType) {
    auto item = FindItem(boosterType);
    if (!item) {
        NotFound("UnlockBoosterItem", boosterType);
        return;
    }
    // A repeated unlock ends here, so it saves nothing, raises no event and cannot change the
    // active booster.
    if (item->IsUnlocked)
        return;
    // The active booster before this one joins the unlocked, to rank the newcomer against.
    const auto active = ActiveBoosterItemData();

    Boosters()->UnlockBoosterItem(item->Id);
    SaveBoosters();

    const auto offers = BoosterOfferGroupConfigData();
    // The check follows the unlock because this booster may have been the last one still on offer,
    // in which case there is no reason to keep listening to the timer.
    if (BoosterOfferHelper::IsAllBoosterItemOfferUnlocked(
            BoosterItemDataList(),
            offers ? offers->AllStoreBoosterOfferConfigDataList : StoreBoosterOfferConfigDataList{}))
        RemoveTickHandler();

    // Raised before the activation below, so listeners hear of the unlock first and of a new
    // active booster second.
    ZExtensions::Raise(BoosterItemUnlockedEvent, this, BoosterItemUnlockedEventArgs{item->Id});

    const auto* rank = item->ConfigData ? item->ConfigData->RankConfigData.get() : nullptr;
    const auto* activeRank =
        active && active->ConfigData ? active->ConfigData->RankConfigData.get() : nullptr;
    // A booster without a rank is unlocked but not activated, since there is nothing to compare.
    if (!rank)
        return;
    // Without an active booster to compare with, the newly unlocked one takes its place.
    if (!activeRank || rank->IsHigherOrSameRank(*activeRank))
        ActivateBoosterItem(boosterType);
}

void BoosterManager::ActivateBoosterItem(BoosterType boosterType) {
    if (!FindItem(boosterType)) {
        NotFound("ActivateBoosterItem", boosterType);
        return;
    }
    Boosters()->ActivateBoosterItem(boosterType);
    SaveBoosters();
    // The active item is read again after the change, so the event carries what the repository now
    // reports rather than the requested type.
    ZExtensions::Raise(ActiveBoosterItemUpdatedEvent, this,
                       ActiveBoosterItemUpdatedEventArgs{ActiveBoosterItemData()});
}

bool BoosterManager::AllowPlayWithActiveBoosterItem() const {
    const auto active = ActiveBoosterItemData();
    // A count of zero blocks play, and so does having no active booster at all.
    return active && active->Count != 0;
}

bool BoosterManager::AllowPlayWithBoosterItem(BoosterType boosterType) const {
    const auto item = FindItem(boosterType);
    return item && item->Count != 0;
}

// A gift is allowed only while no booster has a positive count, locked ones included. An empty
// list, which is also what a missing repository yields, allows it.
bool BoosterManager::AllowGiveGiftBoosterItem() const {
    for (const auto& item : BoosterItemDataList())
        if (item && item->Count > 0)
            return false;
    return true;
}

bool BoosterManager::AllowShowBoosterItemOffer() const {
    if (!BoosterStoreOfferGroupData() || !ActiveBoosterStoreOfferConfigData || !ActiveBoosterItemOfferData)
        return false;
    // The saved offer outlives the unlocking of its booster until the period ends, so this check
    // is what hides it in the meantime.
    if (ActiveBoosterItemOfferData->IsUnlocked)
        return false;
    const auto offers = BoosterOfferGroupConfigData();
    return offers && !BoosterOfferHelper::IsAllBoosterItemOfferUnlocked(
                         BoosterItemDataList(), offers->AllStoreBoosterOfferConfigDataList);
}

void BoosterManager::ConsumeBoosterItemForPlayDerby() {
    const auto active = ActiveBoosterItemData();
    if (!active) {
        ZLogger::Log(
            fmt::format("{0}: ConsumeBoosterItemForPlayDerby: ActiveBoosterItemData is NULL!", kTypeName),
            kChannel);
        return;
    }
    // Takes one unit of the active booster, with the animation flag off;
    // RefillBoosterItemForPlayDerby adds one unit in the same way.
    DecreaseBoosterItemAmount(active->BoosterType, 1, false);
}

void BoosterManager::RefillBoosterItemForPlayDerby() {
    // Nothing is refilled until the Core tutorial part is complete.
    if (!TutorialHelper::IsPartComplete(TutorialPartId::Core))
        return;
    const auto active = ActiveBoosterItemData();
    if (!active) {
        ZLogger::Log(
            fmt::format("{0}: RefillBoosterItemForPlayDerby: ActiveBoosterItemData is NULL!", kTypeName),
            kChannel);
        return;
    }
    IncreaseBoosterItemAmount(active->BoosterType, 1, false);
}

void BoosterManager::IncreaseBoosterItemAmount(BoosterType boosterType, int amount, bool withAnim) {
    auto item = FindItem(boosterType);
    if (!item) {
        NotFound("IncreaseBoosterItemAmount", boosterType);
        return;
    }
    // Adding units to a locked booster unlocks it first, which may also make it active. Listeners
    // then get the unlock event, possibly the activation event, and last the count event with the
    // new total.
    if (!item->IsUnlocked)
        UnlockBoosterItem(boosterType);
    item->IncreaseCount(amount);
    SaveBoosters();
    RaiseCountUpdated(*item, withAnim);
}

void BoosterManager::DecreaseBoosterItemAmount(BoosterType boosterType, int amount, bool withAnim) {
    auto item = FindItem(boosterType);
    if (!item) {
        NotFound("DecreaseBoosterItemAmount", boosterType);
        return;
    }
    // Running out does not switch to another booster here; AllowPlayWithBoosterItem simply starts
    // to return false once the count is zero.
    item->DecreaseCount(amount);
    SaveBoosters();
    RaiseCountUpdated(*item, withAnim);
}

void BoosterManager::UpdateBoosterItemAmount(BoosterType boosterType, int newCount, bool withAnim) {
    auto item = FindItem(boosterType);
    if (!item) {
        NotFound("UpdateBoosterItemAmount", boosterType);
        return;
    }
    // Sets an absolute count instead of adding to the old one, and unlike
    // IncreaseBoosterItemAmount it does not unlock a locked booster.
    item->UpdateCount(newCount);
    SaveBoosters();
    RaiseCountUpdated(*item, withAnim);
}

// ---- Popups --------------------------------------------------------------------------------------------

void BoosterManager::ShowBoosterSelectionPopup(
    framework::PopupType popupType, const std::shared_ptr<const DerbyConfigData>& derbyConfigData) {
    auto* store = ConfigRepositoryContainer::Instance().StoreConfig();
    // The bundle config is optional: without a store config repository the popup still opens, with
    // a null bundle.
    auto data = std::make_shared<BoosterSelectionPopupData>(
        derbyConfigData, store ? store->GetStoreBoosterBundleConfigData() : nullptr);
    ShowPopup(PopupName::BOOSTERSELECTION_POPUP_NAME, popupType, std::move(data));
}

void BoosterManager::HideBoosterSelectionPopup() {
    if (auto* popups = Popups())
        popups->Hide(PopupName::BOOSTERSELECTION_POPUP_NAME);
}

void BoosterManager::ShowBoosterGiftPopup(framework::PopupType popupType) {
    auto* boosters = ConfigRepositoryContainer::Instance().BoosterConfig();
    auto data = std::make_shared<BoosterGiftPopupData>(boosters ? boosters->GetBoosterGiftData() : nullptr);
    ShowPopup(PopupName::BOOSTERGIFT_POPUP_NAME, popupType, std::move(data));
}

void BoosterManager::ShowPurchaseBoosterPopup(
    framework::PopupType popupType, const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData) {
    if (!storeItemConfigData)
        return;
    // Items without a booster reward, or whose booster has no config, open no popup and log
    // nothing.
    auto reward = BoosterRewardOf(*storeItemConfigData);
    if (!reward)
        return;
    auto* boosters = ConfigRepositoryContainer::Instance().BoosterConfig();
    auto config = boosters ? boosters->GetBoosterConfigData(reward->BoosterType) : nullptr;
    if (!config)
        return;
    // The reward's type has already been used for the config lookup above, so both pointers can be
    // moved here. The offer group data may be null when no offer state exists.
    auto data = std::make_shared<PurchaseBoosterPopupData>(storeItemConfigData, BoosterStoreOfferGroupData(),
                                                           std::move(reward), std::move(config));
    ShowPopup(PopupName::PURCHASEBOOSTER_POPUP_NAME, popupType, std::move(data));
}

// ---- Offer ---------------------------------------------------------------------------------------------

void BoosterManager::InitializeBoosterOffer() {
    const auto offers = BoosterOfferGroupConfigData();
    if (BoosterOfferHelper::IsAllBoosterItemOfferUnlocked(
            BoosterItemDataList(),
            offers ? offers->AllStoreBoosterOfferConfigDataList : StoreBoosterOfferConfigDataList{})) {
        RemoveTickHandler();
        return;
    }

    // Stays false when the state is created for the first time; it becomes true only when an
    // existing period has run out, which forces a new draw instead of a lookup of the saved offer.
    bool renewed = false;
    if (auto state = BoosterStoreOfferGroupData()) {
        // An expiration equal to the current time already counts as expired. The tick handler uses
        // the matching opposite test, so that instant is treated the same way in both places.
        if (state->ExpirationDate <= UtcDateTime::UtcNow()) {
            state->State = StoreTimedItemState::Expired;
            CreateNextStoreBoosterOfferDealGroupData();
            renewed = true;
        }
    } else {
        CreateNextStoreBoosterOfferDealGroupData();
    }
    UpdateActiveBoosterItemOfferData(renewed);
}

void BoosterManager::CreateNextStoreBoosterOfferDealGroupData() {
    const auto offers = BoosterOfferGroupConfigData();
    auto* store = Store();
    if (!offers || !store)
        return;
    // An existing state is reused, so its ActiveBoosterOfferId survives and the next draw still
    // knows the previous offer. Only the state and the two dates are set here; the offer id
    // follows in UpdateActiveBoosterItemOfferData.
    auto state = store->GetStoreBoosterOfferGroupData();
    if (!state)
        state = std::make_shared<StoreBoosterOfferGroupData>();
    // The time is read once so that both dates share the same start. With an ActiveDuration of
    // 3600, a period activated at 12:00:00 expires at 13:00:00.
    const auto now = UtcDateTime::UtcNow();
    state->State = StoreTimedItemState::Active;
    state->ActivationDate = now;
    state->ExpirationDate = now.AddSeconds(offers->ActiveDuration);
    store->UpdateStoreBoosterOfferGroupData(state);
}

void BoosterManager::UpdateActiveBoosterItemOfferData(bool renewed) {
    ActiveBoosterStoreOfferConfigData = GetActiveBoosterOfferConfigData(renewed);
    if (!ActiveBoosterStoreOfferConfigData)
        return;
    if (const auto* reward = BoosterOfferHelper::GetOfferReward(*ActiveBoosterStoreOfferConfigData))
        ActiveBoosterItemOfferData = FindItem(reward->BoosterType);
    // No null checks are needed here: GetActiveBoosterOfferConfigData returns an offer only when
    // the state exists, and the state comes from the store repository. Saving the id lets the same
    // offer be found again within its period.
    auto state = BoosterStoreOfferGroupData();
    state->ActiveBoosterOfferId = ActiveBoosterStoreOfferConfigData->ProductId;
    Store()->UpdateStoreBoosterOfferGroupData(state);
}

std::shared_ptr<const StoreBoosterOfferConfigData> BoosterManager::GetActiveBoosterOfferConfigData(
    bool renewed) const {
    const auto state = BoosterStoreOfferGroupData();
    const auto offers = BoosterOfferGroupConfigData();
    if (!state || !offers)
        return nullptr;
    const auto& all = offers->AllStoreBoosterOfferConfigDataList;

    // Within its period the saved offer comes back as it was, even if its booster was unlocked since.
    if (!renewed)
        for (const auto& offer : all)
            if (offer && offer->ProductId == state->ActiveBoosterOfferId)
                return offer;

    const auto items = BoosterItemDataList();
    // The regular list is tried first, and the list for after the trophy tree only when that draw
    // yields nothing. Both draws receive the previous offer's id.
    auto drawn = BoosterOfferHelper::GetRandomOfferBoosterItem(items, offers->StoreBoosterOfferConfigDataList,
                                                               state->ActiveBoosterOfferId);
    if (!drawn)
        drawn = BoosterOfferHelper::GetRandomOfferBoosterItem(
            items, offers->StoreBoosterOfferConfigDataListAfterTrophyTreeCompletes,
            state->ActiveBoosterOfferId);
    if (!drawn)
        return nullptr;
    // The draw yields a booster item, not an offer, so it is mapped back by booster type over the
    // full list. The first offer with that type wins; if none matches, there is no active offer.
    for (const auto& offer : all) {
        const auto* reward = offer ? BoosterOfferHelper::GetOfferReward(*offer) : nullptr;
        if (reward && reward->BoosterType == drawn->BoosterType)
            return offer;
    }
    return nullptr;
}

void BoosterManager::OnTimerManagerTimerTicked(TimerManager*, const framework::ZEventArgs&) {
    const auto state = BoosterStoreOfferGroupData();
    // Without saved state the first tick creates it and picks an offer, but raises no update
    // event.
    if (!state) {
        InitializeBoosterOffer();
        return;
    }
    if (state->ExpirationDate > UtcDateTime::UtcNow())
        return;
    // The event is raised after the renewal so that it carries the new item's id, or an empty
    // string when no item is set.
    InitializeBoosterOffer();
    ZExtensions::Raise(BoosterItemStoreOfferUpdatedEvent, this,
                       BoosterItemStoreOfferUpdatedEventArgs{
                           ActiveBoosterItemOfferData ? ActiveBoosterItemOfferData->Id : std::string()});
}

void BoosterManager::AddEvents() {
    if (auto* timer = Timer()) {
        // Removing before adding keeps the handler registered once even if AddEvents runs again; a
        // second registration would handle each tick twice.
        timer->TimerManagerTimerTickedEvent.Remove(this, &BoosterManager::OnTimerManagerTimerTicked);
        timer->TimerManagerTimerTickedEvent.Add(this, &BoosterManager::OnTimerManagerTimerTicked);
    }
}

void BoosterManager::RemoveEvents() {
    RemoveTickHandler();
}

// This can run from inside a tick, through InitializeBoosterOffer, so the timer event must
// tolerate a handler being removed while it is raised. In this class only AddEvents registers the
// handler again.
void BoosterManager::RemoveTickHandler() {
    if (auto* timer = Timer())
        timer->TimerManagerTimerTickedEvent.Remove(this, &BoosterManager::OnTimerManagerTimerTicked);
}

// Index of this file:
//   [SECTION] Helpers: repositories, managers, grants
//   [SECTION] Catalogue
//   [SECTION] Purchases
//   [SECTION] Popups and the store page
//   [SECTION] Start-up and the timed groups (daily deals, booster bundles)
#include "managers/store/StoreManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/store/StoreDataRepository.h"
#include "framework/data/UtcDateTime.h"
#include "framework/log/ZLogger.h"
#include "framework/services/ZAudioService.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/reward/RewardManager.h"
#include "managers/store/StorePopupData.h"
#include "managers/timer/TimerManager.h"
#include "managers/tutorial/TutorialHelper.h"

using framework::PopupType;
using framework::UtcDateTime;
using framework::ZExtensions;
using framework::ZLogger;

// [SECTION] Helpers: repositories, managers, grants ---------------------------------------------------------
namespace {

constexpr const char* kChannel = "ManagerLog";

constexpr const char* kBuyGoldSfx = "Common_Buy_Gold_SFXAudioData";
constexpr const char* kBuyEnergySfx = "Common_Buy_Energy_SFXAudioData";
constexpr const char* kBuyHorseSfx = "Common_Buy_Horse_SFXAudioData";
constexpr const char* kBuyBoosterWithGoldSfx = "Common_Buy_Booster_With_Gold_SFXAudioData";

void Log(const std::string& text, framework::LogLevel level = framework::LogLevel::Log) {
    ZLogger::Log("StoreManager: " + text, kChannel, level);
}

// This and the helpers below look their object up at each call and may return null, so the callers
// test the result and skip the step.
StoreConfigDataRepository* Config() {
    return ConfigRepositoryContainer::Instance().StoreConfig();
}

StoreDataRepository* Saved() {
    return RepositoryContainer::Instance().Store();
}

AppManagerContainer* Managers() {
    return AppManagerContainer::Instance();
}

PopupManager* Popups() {
    auto* container = Managers();
    return container ? container->Popup() : nullptr;
}

void HideAllPopups() {
    if (auto* popups = Popups())
        popups->HideAll();
}

void ShowPopup(const char* popupName, PopupType popupType, std::shared_ptr<framework::ZBehaviourData> data,
               bool allowHistory) {
    auto* popups = Popups();
    // A missing popup manager costs a log line and the popup, nothing else; a purchase in progress
    // carries on to its grant and its event.
    if (!popups) {
        Log(fmt::format("{0}: PopupManager is NULL!", popupName), framework::LogLevel::Warning);
        return;
    }
    popups->Show(PopupManager::CreatePopupConfigData(popupName, popupType, std::move(data), allowHistory));
}

RewardManager* Rewards() {
    auto* container = Managers();
    return container ? container->Reward() : nullptr;
}

// The catalogue holds its rewards as const while the reward manager is given a non-const pointer,
// hence the cast. What is handed over is the catalogue's own object, not a copy.
void Grant(const std::shared_ptr<const RewardData>& reward) {
    if (auto* rewards = Rewards())
        rewards->GiveReward(std::const_pointer_cast<RewardData>(reward), true);
}

void Grant(const std::vector<RewardDataPtr>& rewards) {
    if (auto* manager = Rewards())
        manager->GiveReward(rewards, true);
}

// markPurchased is both a switch and a value: null leaves the saved store alone, otherwise it
// names the product to mark when a booster reward is met. Several boosters in one list mark the
// same product again.
void UnlockBoosters(const std::vector<RewardDataPtr>& rewards, const std::string* markPurchased) {
    auto* container = Managers();
    BoosterManager* boosters = container ? container->Booster() : nullptr;
    for (const auto& reward : rewards) {
        if (!reward || reward->Type != RewardType::BoosterItem)
            continue;
        // The cast is checked as well as the Type, because the tag alone does not prove the class
        // of the object.
        if (const auto* item = dynamic_cast<const BoosterItemRewardData*>(reward.get()); item && boosters)
            boosters->UnlockBoosterItem(item->BoosterType);
        if (markPurchased)
            if (auto* saved = Saved())
                saved->SetStoreItemPurchased(*markPurchased);
    }
}

// The reward of the item itself, for the kinds that carry one reward.
std::shared_ptr<const RewardData> OwnRewardOf(const StoreItemConfigData& item) {
    // The classes are tried in turn, and an item of another class ends in null. PlayPurchaseSound
    // then stays silent for a product or daily deal.
    if (const auto* product = dynamic_cast<const StoreProductConfigData*>(&item))
        return product->RewardData;
    if (const auto* deal = dynamic_cast<const StoreDailyDealConfigData*>(&item))
        return deal->RewardData;
    if (const auto* offer = dynamic_cast<const StoreBoosterOfferConfigData*>(&item))
        return offer->RewardData;
    return nullptr;
}

// Zero for a product that pays no currency, so such a product never counts as covering a shortfall
// of zero or more.
int GoldAmountOf(const StoreProductConfigData& product) {
    const auto* currency = dynamic_cast<const CurrencyRewardData*>(product.RewardData.get());
    return currency ? currency->CurrencyData.Value : 0;
}

std::string HorseIdOf(const StoreDailyDealConfigData& deal) {
    const auto* horse = dynamic_cast<const HorseRewardData*>(deal.RewardData.get());
    return horse ? horse->HorseId : std::string();
}

// A horse without configuration rates 0 and so sorts before horses with a positive rating.
int RatingOf(const HorseItemData& horse) {
    return horse.ConfigData ? horse.ConfigData->HorseOverallRating : 0;
}

// Null entries are passed over, and among entries with the same id the first in list order wins.
template <class TItem>
std::shared_ptr<const TItem> FindById(const std::vector<std::shared_ptr<const TItem>>& items,
                                      const std::string& productId) {
    for (const auto& item : items)
        if (item && item->ProductId == productId)
            return item;
    return nullptr;
}

// Where a product id is granted from: the first list of the catalogue that holds it.
struct PurchaseGrant {
    // Tells GivePurchasedProductRewards which follow-up work belongs to the item, such as marking
    // it as bought or unlocking boosters. None means that no list holds the id.
    enum class Source { None, Product, Offer, DailyDeal, DailyDealBundle, BoosterBundle, BoosterOffer };
    Source From = Source::None;
    // FindGrant fills one of these two by source: products, daily deals and booster offers use
    // Reward, while offers and both kinds of bundle use RewardList.
    std::shared_ptr<const RewardData> Reward;
    std::vector<RewardDataPtr> RewardList;

    // Being found is not enough. An item whose single reward is null, or whose list is empty or
    // holds nothing but nulls, counts as granting nothing; one real reward in a list is
    // sufficient.
    bool GrantsSomething() const {
        if (From == Source::None)
            return false;
        if (Reward)
            return true;
        return std::any_of(RewardList.begin(), RewardList.end(),
                           [](const RewardDataPtr& r) { return r != nullptr; });
    }
};

}  // namespace

// [SECTION] Catalogue ---------------------------------------------------------------------------------------

StoreManager::ProductList StoreManager::StoreProductConfigDataList() const {
    // Without a configuration the list is empty rather than an error, so searches and loops over
    // it simply find nothing. The other catalogue lists below follow the same rule.
    auto* config = Config();
    return config ? config->GetStoreProductConfigDataList() : ProductList{};
}

StoreManager::OfferList StoreManager::StoreOfferConfigDataList() const {
    auto* config = Config();
    return config ? config->GetStoreOfferConfigDataList() : OfferList{};
}

StoreDailyDealConfigDataList StoreManager::StoreDailyDealConfigDataList() const {
    auto* config = Config();
    // The leading :: is needed because inside the class this name means the method, which hides
    // the type of the same name.
    return config ? config->GetStoreDailyDealConfigDataList() : ::StoreDailyDealConfigDataList{};
}

StoreBoosterOfferConfigDataList StoreManager::StoreBoosterOfferConfigDataList() const {
    auto* config = Config();
    return config ? config->GetStoreBoosterOfferConfigDataList() : ::StoreBoosterOfferConfigDataList{};
}

StoreManager::BundleGroupList StoreManager::StoreBoosterDailyDealBundleConfigDataList() const {
    auto* config = Config();
    return config ? config->GetStoreBoosterDailyDealBundleConfigDataList() : BundleGroupList{};
}

std::shared_ptr<const StoreBundleConfigData> StoreManager::StoreBoosterBundleConfigData() const {
    auto* config = Config();
    return config ? config->GetStoreBoosterBundleConfigData() : nullptr;
}

// Null means that nothing has been stored yet or that the repository is missing. The renewal and
// the timer handler take it as the sign to create the first group.
std::shared_ptr<StoreDailyDealGroupData> StoreManager::StoreDailyDealGroupData() const {
    auto* saved = Saved();
    return saved ? saved->GetStoreDailyDealGroupData() : nullptr;
}

std::shared_ptr<StoreDailyDealBundleGroupData> StoreManager::StoreBoosterDailyDealBundleGroupData() const {
    auto* saved = Saved();
    return saved ? saved->GetStoreBoosterDailyDealBundleData() : nullptr;
}

// [SECTION] Purchases ---------------------------------------------------------------------------------------

namespace {

// The order of the searches is part of the behaviour: an id present in several lists is granted as
// the first one says. An id that is both a product and a daily deal resolves to Product and
// therefore does not get the daily deal's purchased mark.
PurchaseGrant FindGrant(const StoreManager& store, const std::string& productId) {
    PurchaseGrant grant;
    using Source = PurchaseGrant::Source;
    if (auto product = FindById(store.StoreProductConfigDataList(), productId)) {
        grant.From = Source::Product;
        grant.Reward = product->RewardData;
        return grant;
    }
    if (auto offer = FindById(store.StoreOfferConfigDataList(), productId)) {
        grant.From = Source::Offer;
        grant.RewardList = offer->RewardDataList;
        return grant;
    }
    if (auto deal = FindById(store.StoreDailyDealConfigDataList(), productId)) {
        grant.From = Source::DailyDeal;
        grant.Reward = deal->RewardData;
        return grant;
    }
    // Searches all configured groups, not just the one on sale now, so the id still resolves if
    // the active group changes while a popup is open.
    for (const auto& group : store.StoreBoosterDailyDealBundleConfigDataList()) {
        if (!group)
            continue;
        if (auto bundle = FindById(group->StoreBundleItemConfigDataList, productId)) {
            grant.From = Source::DailyDealBundle;
            grant.RewardList = bundle->RewardDataList;
            return grant;
        }
    }
    if (auto bundles = store.StoreBoosterBundleConfigData()) {
        if (auto bundle = FindById(bundles->StoreBundleItemConfigDataList, productId)) {
            grant.From = Source::BoosterBundle;
            grant.RewardList = bundle->RewardDataList;
            return grant;
        }
    }
    if (auto offer = FindById(store.StoreBoosterOfferConfigDataList(), productId)) {
        grant.From = Source::BoosterOffer;
        grant.Reward = offer->RewardData;
        return grant;
    }
    // Still holds Source::None here, which GrantsSomething reports as nothing to give.
    return grant;
}

}  // namespace

void StoreManager::PurchaseProduct(const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData) {
    if (!storeItemConfigData) {
        Log("PurchaseProduct: StoreItemConfigData is NULL!", framework::LogLevel::Warning);
        return;
    }
    // Raised before any other step and lowered at the end of each outcome: in both purchase
    // methods on success and in OnStorePurchaseFailed otherwise. A new way out of a purchase has
    // to lower it too, or it stays set.
    IsProcessingPurchase = true;
    HideAllPopups();
    // Goes up before the purchase is worked on. Success and failure both call HideAllPopups, which
    // takes it down again before their own popup appears.
    ShowPopup(PopupName::PROCESSINGPURCHASE_POPUP_NAME, PopupType::Default,
              std::make_shared<ProcessingPurchasePopupData>(), false);
    switch (storeItemConfigData->ProductPurchaseType) {
        case ProductPurchaseType::Free:
            PurchaseProductFree(storeItemConfigData);
            break;
        case ProductPurchaseType::VC:
            PurchaseProductWithVC(storeItemConfigData);
            break;
    }
    PlayPurchaseSound(*storeItemConfigData);
}

void StoreManager::PurchaseProductWithVC(
    const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData) {
    if (!storeItemConfigData)
        return;
    const auto& item = *storeItemConfigData;
    auto* container = Managers();
    CurrencyManager* currency = container ? container->Currency() : nullptr;
    // The checks run from balance to contents and come before any gold moves, so a refusal here
    // leaves the player's gold and rewards as they were.
    if (!currency || !currency->AllowBuyWithCurrency(item.PriceData)) {
        OnStorePurchaseFailed(
            this, StorePurchaseFailedEventArgs(item.ProductId, StoreProductPurchaseFailReason::Other));
        return;
    }
    // Taking the gold for an item that gives nothing would lose the player's gold: refuse it first.
    if (!AllowGivePurchasedProductRewards(item)) {
        Log(fmt::format("PurchaseProductWithVC: ProductId: {0} grants nothing - purchase refused",
                        item.ProductId),
            framework::LogLevel::Warning);
        OnStorePurchaseFailed(
            this, StorePurchaseFailedEventArgs(item.ProductId, StoreProductPurchaseFailReason::Other));
        return;
    }
    // Payment comes before the grant, after the check above has established that the id resolves
    // to a reward. The grant repeats that same lookup, which is why its answer is not examined.
    currency->BuyWithCurrency(item.PriceData, true);
    GivePurchasedProductRewards(storeItemConfigData);
    HideAllPopups();
    // The success popup is tied to the product and daily-deal lists. Bundles and offers found in
    // neither finish without one and announce themselves through the event.
    if (auto product = FindById(StoreProductConfigDataList(), item.ProductId)) {
        ShowSuccessPopupUnlessConsumable(storeItemConfigData, product->RewardData.get());
        PlayPurchaseSfx(*product);
    }
    if (auto deal = FindById(StoreDailyDealConfigDataList(), item.ProductId))
        ShowSuccessPopupUnlessConsumable(storeItemConfigData, deal->RewardData.get());
    // Listeners run while IsProcessingPurchase is still true, because the flag is lowered after
    // the event. Moving these two lines would change what a handler sees.
    ZExtensions::Raise(StorePurchaseSuccessEvent, this, StorePurchaseSuccessEventArgs(item.ProductId));
    IsProcessingPurchase = false;
}

void StoreManager::PurchaseProductFree(
    const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData) {
    if (!storeItemConfigData)
        return;
    const auto& item = *storeItemConfigData;
    // There is no price to check, but an item that gives nothing is still refused, so that no
    // success popup is shown for an empty gift.
    if (!AllowGivePurchasedProductRewards(item)) {
        Log(fmt::format("PurchaseProductFree: ProductId: {0} grants nothing - purchase refused",
                        item.ProductId),
            framework::LogLevel::Warning);
        OnStorePurchaseFailed(
            this, StorePurchaseFailedEventArgs(item.ProductId, StoreProductPurchaseFailReason::Other));
        return;
    }
    GivePurchasedProductRewards(storeItemConfigData);
    HideAllPopups();
    // Shown for any kind of reward, unlike a purchase with gold, which leaves the popup out for
    // currency, energy and boosters.
    ShowPopup(PopupName::PURCHASESUCCESS_POPUP_NAME, PopupType::Default,
              std::make_shared<PurchaseSuccessPopupData>(storeItemConfigData), false);
    ZExtensions::Raise(StorePurchaseSuccessEvent, this, StorePurchaseSuccessEventArgs(item.ProductId));
    IsProcessingPurchase = false;
}

// The common way out for a refused purchase. It closes the processing popup, shows the failure,
// tells the listeners and lowers the flag last, in the same order as the success paths.
void StoreManager::OnStorePurchaseFailed(StoreManager* sender, const StorePurchaseFailedEventArgs& e) {
    HideAllPopups();
    ShowPopup(PopupName::PURCHASEFAILED_POPUP_NAME, PopupType::Default,
              std::make_shared<PurchaseFailedPopupData>(), false);
    ZExtensions::Raise(StorePurchaseFailedEvent, sender, e);
    IsProcessingPurchase = false;
}

// A dry run of the grant: it shares FindGrant with GivePurchasedProductRewards, so both agree on
// which list the id comes from and whether it pays anything.
bool StoreManager::AllowGivePurchasedProductRewards(const StoreItemConfigData& storeItemConfigData) const {
    return FindGrant(*this, storeItemConfigData.ProductId).GrantsSomething();
}

// Takes no payment and does not look at the price; that is the caller's part. False means that
// nothing was granted.
bool StoreManager::GivePurchasedProductRewards(
    const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData) {
    if (!storeItemConfigData)
        return false;
    const std::string& productId = storeItemConfigData->ProductId;
    const PurchaseGrant grant = FindGrant(*this, productId);
    if (!grant.GrantsSomething()) {
        Log(fmt::format("GivePurchasedProductRewards: ProductId: {0} grants nothing", productId),
            framework::LogLevel::Warning);
        return false;
    }
    using Source = PurchaseGrant::Source;
    switch (grant.From) {
        case Source::Product:
            Grant(grant.Reward);
            break;
        case Source::Offer:
            Grant(grant.RewardList);
            break;
        case Source::DailyDeal:
            // A daily deal is recorded as bought right after its grant, so the saved group knows
            // about the purchase.
            Grant(grant.Reward);
            if (auto* saved = Saved())
                saved->SetStoreItemPurchased(productId);
            break;
        case Source::DailyDealBundle:
            Grant(grant.RewardList);
            // The id is passed along, so a booster in this bundle also marks the timed bundle as
            // bought.
            UnlockBoosters(grant.RewardList, &productId);
            break;
        case Source::BoosterBundle:
            Grant(grant.RewardList);
            // Null leaves the saved purchase state untouched: these bundles belong to the
            // permanent catalogue, not to a timed group. The boosters are unlocked all the same.
            UnlockBoosters(grant.RewardList, nullptr);
            break;
        case Source::BoosterOffer:
            Grant(grant.Reward);
            // The single reward is wrapped in a one-element list so that the same unlocking code
            // serves it.
            if (grant.Reward && grant.Reward->Type == RewardType::BoosterItem)
                UnlockBoosters({std::const_pointer_cast<RewardData>(grant.Reward)}, nullptr);
            break;
        // GrantsSomething has already turned this source away; the case is here so that the switch
        // names each source.
        case Source::None:
            return false;
    }
    return true;
}

void StoreManager::ShowSuccessPopupUnlessConsumable(const std::shared_ptr<const StoreItemConfigData>& item,
                                                    const RewardData* reward) {
    // Gold, energy and boosters show themselves on the heads-up display; anything else gets the popup.
    if (reward && (reward->Type == RewardType::Currency || reward->Type == RewardType::Energy ||
                   reward->Type == RewardType::BoosterItem))
        return;
    // A null reward ends up here too, so an item whose reward is unknown gets the popup rather
    // than no feedback.
    ShowPopup(PopupName::PURCHASESUCCESS_POPUP_NAME, PopupType::Default,
              std::make_shared<PurchaseSuccessPopupData>(item), false);
}

void StoreManager::PlayPurchaseSfx(const StoreProductConfigData& storeProductConfigData) {
    // Fills the gap left by PlayPurchaseSound, whose inner switch has no case for boosters, so a
    // booster product plays one sound and not two.
    if (storeProductConfigData.RewardData &&
        storeProductConfigData.RewardData->Type == RewardType::BoosterItem)
        PlayAudio(kBuyBoosterWithGoldSfx);
}

void StoreManager::PlayPurchaseSound(const StoreItemConfigData& item) {
    // Goes by the item's own StoreProductType, not by the list in which FindGrant finds the id.
    switch (item.StoreProductType) {
        case StoreProductType::Product:
        case StoreProductType::DailyDeal: {
            // For these two kinds the reward picks the sound. A missing reward or a kind without a
            // case plays nothing.
            const auto reward = OwnRewardOf(item);
            if (!reward)
                return;
            switch (reward->Type) {
                case RewardType::Currency:
                    PlayAudio(kBuyGoldSfx);
                    break;
                case RewardType::Energy:
                    PlayAudio(kBuyEnergySfx);
                    break;
                case RewardType::Horse:
                    PlayAudio(kBuyHorseSfx);
                    break;
                default:
                    break;
            }
            break;
        }
        case StoreProductType::Offer:
        case StoreProductType::Bundle:
        case StoreProductType::BoosterOffer:
            PlayAudio(kBuyHorseSfx);
            break;
    }
}

void StoreManager::PlayAudio(const char* audioClipName) {
    // Without an audio service the sound is dropped silently; purchases do not depend on it.
    if (auto* audio = ManagerServices::Current().Audio)
        audio->PlayAudioClip(audioClipName, false);
}

// [SECTION] Popups and the store page -----------------------------------------------------------------------

void StoreManager::ShowPurchaseProductPopup(
    const std::shared_ptr<const StoreItemConfigData>& storeItemConfigData) {
    ShowPopup(PopupName::PURCHASEITEM_POPUP_NAME, PopupType::Default,
              std::make_shared<PurchaseItemPopupData>(storeItemConfigData), true);
}

void StoreManager::ShowPurchaseBoosterBundlePopup(
    const std::shared_ptr<const StoreBundleItemConfigData>& bundle) {
    ShowPopup(PopupName::PURCHASEBOOSTERBUNDLE_POPUP_NAME, PopupType::Modal,
              std::make_shared<PurchaseBoosterBundlePopupData>(bundle), true);
}

void StoreManager::ShowNotEnoughResourcesPopup(CurrencyType currencyType, int price) {
    // Open popups close even when the currency is not gold and no offer follows.
    HideAllPopups();
    if (currencyType != CurrencyType::Gold)
        return;
    auto* container = Managers();
    CurrencyManager* currency = container ? container->Currency() : nullptr;
    const auto gold = currency ? currency->Gold() : nullptr;
    // Computed in a 64-bit type so that a large price and an unusual balance cannot overflow an
    // int. A price of 5000 against 1200 gold leaves 3800; without a currency record the whole
    // price counts as missing.
    const long long shortfall = static_cast<long long>(price) - (gold ? gold->Value : 0);

    ProductList candidates;
    for (const auto& product : StoreProductConfigDataList())
        if (product->RewardData && product->RewardData->Type == RewardType::Currency)
            candidates.push_back(product);

    std::shared_ptr<const StoreProductConfigData> choice;
    if (!candidates.empty()) {
        // The starting choice is the largest pack, so there is something to offer even when no
        // pack covers the shortfall. Sorting works on a copy, leaving the candidates in catalogue
        // order for the loop below.
        auto byAmount = candidates;
        std::stable_sort(byAmount.begin(), byAmount.end(),
                         [](const auto& a, const auto& b) { return GoldAmountOf(*a) < GoldAmountOf(*b); });
        choice = byAmount.back();
    }
    // Looks for the smallest pack above the shortfall. For 3800 and packs of 2000, 4500 and 10000,
    // the choice starts at 10000, 2000 is too small and 4500 takes over. For a shortfall of 20000
    // no pack qualifies and 10000 stays.
    for (const auto& candidate : candidates) {
        const int amount = GoldAmountOf(*candidate);
        if (amount > shortfall && (!choice || GoldAmountOf(*choice) > amount))
            choice = candidate;
    }
    // With no gold pack in the catalogue there is nothing to offer: an empty offer popup helps nobody.
    if (!choice) {
        Log("ShowNotEnoughResourcesPopup: no gold product to offer", framework::LogLevel::Warning);
        return;
    }
    ShowPopup(PopupName::NOTENOUGHRESOURCE_POPUP_NAME, PopupType::Modal,
              std::make_shared<NotEnoughResourcePopupData>(choice), true);
}

void StoreManager::ShowNotEnoughResourcesPopup(EnergyType energyType) {
    HideAllPopups();
    if (energyType != EnergyType::Slot)
        return;
    // Takes the first energy product in catalogue order, whatever its amount, so the order of the
    // configuration decides which one is offered. With none, the popups are closed and nothing
    // opens.
    for (const auto& product : StoreProductConfigDataList()) {
        if (product->RewardData && product->RewardData->Type == RewardType::Energy) {
            ShowPopup(PopupName::NOTENOUGHRESOURCE_POPUP_NAME, PopupType::Modal,
                      std::make_shared<NotEnoughResourcePopupData>(product), true);
            return;
        }
    }
}

std::shared_ptr<const StoreBundleItemConfigData>
StoreManager::GetCheapestBoosterBundleItemConfigDataForBoosterType(BoosterType boosterType) const {
    const auto bundles = StoreBoosterBundleConfigData();
    if (!bundles)
        return nullptr;
    // A copy, because sorting must not reorder the shared catalogue. The sort is stable, so
    // bundles of equal price keep their configured order and the earlier one is returned.
    auto items = bundles->StoreBundleItemConfigDataList;
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->PriceData.Value < b->PriceData.Value; });
    for (const auto& item : items) {
        for (const auto& reward : item->RewardDataList) {
            // Casting a null pointer gives null, so empty reward entries fall through without a
            // separate test.
            const auto* booster = dynamic_cast<const BoosterItemRewardData*>(reward.get());
            if (booster && booster->BoosterType == boosterType)
                return item;
        }
    }
    return nullptr;
}

void StoreManager::StoreSnapToRewardSection(RewardType rewardType) {
    ZExtensions::Raise(StoreSnapToRewardRequestedEvent, this,
                       StoreSnapToRewardRequestedEventArgs(rewardType));
}

void StoreManager::ShowGameStore(std::shared_ptr<framework::ZPopupConfigData> popupConfigData) {
    // Remembers the popup to bring back when the store closes. A call without one keeps whatever
    // was remembered before.
    if (popupConfigData)
        _hideGameStorePopupConfigData = std::move(popupConfigData);
    ZExtensions::Raise(ShowGameStoreEvent, this, GameStoreShowEventArgs{});
}

void StoreManager::HideGameStore() {
    ZExtensions::Raise(HideGameStoreEvent, this, GameStoreHideEventArgs{});
    if (!_hideGameStorePopupConfigData)
        return;
    // The member is emptied before the popup is shown, so a nested HideGameStore call during Show
    // finds nothing to show a second time. The close event has already gone out, which lets the
    // store page react first.
    auto popupConfigData = std::move(_hideGameStorePopupConfigData);
    _hideGameStorePopupConfigData = nullptr;
    if (auto* popups = Popups())
        popups->Show(popupConfigData);
}

// [SECTION] Start-up and the timed groups (daily deals, booster bundles) ------------------------------------

void StoreManager::OnBegin() {
    // The configuration goes first: it fills the horse deals of the groups, and the second step
    // may then build a saved group from them.
    InitializeStoreConfig();
    InitializeStore();
}

void StoreManager::InitializeStoreConfig() {
    auto* config = Config();
    if (!config)
        return;
    // Writes into the shared configuration objects, so the catalogue's daily-deal groups hold
    // horse deals from start-up on, including groups that are not active.
    for (const auto& group : config->GetStoreDailyDealGroupConfigDataList())
        if (group)
            group->StoreDailyDealHorseConfigDataList = CreateStoreDailyDealConfigDataListForHorse(*group);
}

void StoreManager::InitializeStore() {
    // Each of the two timed groups is renewed on its own, so a failure to create one does not hold
    // back the other.
    InitializeDailyDeals();
    InitializeBoosterDailyDealBundle();
}

void StoreManager::InitializeDailyDeals() {
    RenewDailyDeals();
}

void StoreManager::InitializeBoosterDailyDealBundle() {
    RenewBoosterDailyDealBundle();
}

// Moves to the next group at once, without asking whether the current one has run out; the result
// is dropped. The bundle version below works the same way.
void StoreManager::CreateNextStoreDailyDealGroupData() {
    StoreNextDailyDealGroup();
}

void StoreManager::CreateNextStoreBoosterDailyDealBundleData() {
    StoreNextBoosterDailyDealBundleGroup();
}

// True means that a new group was stored, and the timer handler raises its event on that answer. A
// running group gives false, and a missing record goes straight to creating one.
bool StoreManager::RenewDailyDeals() {
    if (auto saved = StoreDailyDealGroupData()) {
        // The end time itself already counts as expired. A record whose State is Expired is
        // replaced even if its date lies ahead, since the date test can set the state but does not
        // reset it.
        if (saved->ExpirationDate <= UtcDateTime::UtcNow())
            saved->State = StoreTimedItemState::Expired;
        if (saved->State != StoreTimedItemState::Expired)
            return false;
    }
    return StoreNextDailyDealGroup();
}

// The same rule as for the daily deals, applied to the booster bundles with their own record and
// end time.
bool StoreManager::RenewBoosterDailyDealBundle() {
    if (auto saved = StoreBoosterDailyDealBundleGroupData()) {
        if (saved->ExpirationDate <= UtcDateTime::UtcNow())
            saved->State = StoreTimedItemState::Expired;
        if (saved->State != StoreTimedItemState::Expired)
            return false;
    }
    return StoreNextBoosterDailyDealBundleGroup();
}

bool StoreManager::StoreNextDailyDealGroup() {
    auto* config = Config();
    auto* saved = Saved();
    if (!config || !saved)
        return false;
    const auto previous = saved->GetStoreDailyDealGroupData();
    // The first group is 0, and after that the saved index moves up by one. The record itself is
    // not changed here; it is replaced at the end, once the new group is complete.
    const int index = previous ? previous->Index + 1 : 0;
    const bool lessonDone = TutorialHelper::IsPartComplete(TutorialPartId::StoreHorsePurchase);

    // After the last group the cycle starts again at 1: group 0 only opens a new player's store.
    auto group = config->GetStoreDailyDealGroupConfigData(index);
    if (!group)
        group = config->GetStoreDailyDealGroupConfigData(1);
    // While the horse-purchase lesson is open, group 0 overrides whatever the count says, so a
    // player who lets it run out gets it again.
    if (!lessonDone)
        group = config->GetStoreDailyDealGroupConfigData(0);
    // Reached when neither the counted group nor the first of the cycle exists, or when the
    // lesson's group is missing. Group 0 is then the last resort.
    if (!group) {
        Log(fmt::format("CreateNextStoreDailyDealGroupData: no group {0} nor 1 - group 0 instead", index),
            framework::LogLevel::Warning);
        group = config->GetStoreDailyDealGroupConfigData(0);
    }
    if (!group) {
        Log("CreateNextStoreDailyDealGroupData: no daily-deal group configured - the current group stays",
            framework::LogLevel::Warning);
        return false;
    }

    // Computed again although start-up has done it, because the player may have gained horses
    // since then and ownership steers the choice.
    group->StoreDailyDealHorseConfigDataList = CreateStoreDailyDealConfigDataListForHorse(*group);

    const auto now = UtcDateTime::UtcNow();
    auto record = std::make_shared<::StoreDailyDealGroupData>();
    // The group's own index is stored, not the counter. If 7 finds no group and group 1 steps in,
    // the record says 1 and the next change moves on to 2.
    record->Index = group->Index;
    record->State = StoreTimedItemState::Active;
    record->ActivationDate = now;
    record->ExpirationDate = now.AddSeconds(group->ActiveDuration);

    // Ordinary deals come first and horse deals after them, which fixes their order in the saved
    // record.
    for (const auto& deal : group->StoreDailyDealConfigDataList) {
        auto item = std::make_shared<StoreDailyDealItemData>();
        item->ProductId = deal->ProductId;
        item->Config = deal;
        item->IsPurchased = false;
        record->StoreDailyDealItemDataList.push_back(std::move(item));
    }
    auto* container = Managers();
    HorseManager* horses = container ? container->Horse() : nullptr;
    const HorseList horseDataList = horses ? horses->HorseDataList() : HorseList{};
    for (const auto& deal : group->StoreDailyDealHorseConfigDataList) {
        const std::string horseId = HorseIdOf(*deal);
        // A horse the player already has enters the group as bought, so it cannot be sold again as
        // a new one. A deal whose horse is not in the list stays open.
        bool owned = false;
        for (const auto& horse : horseDataList)
            if (horse && horse->Id == horseId)
                owned = horse->IsOwned;
        // The lesson needs a purchase to carry out, so its horse stays on sale until the lesson is
        // complete, even if the player owns it.
        if (!lessonDone && horseId == STORE_TUTORIAL_HORSE_ID)
            owned = false;
        auto item = std::make_shared<StoreDailyDealItemData>();
        item->ProductId = deal->ProductId;
        item->Config = deal;
        item->IsPurchased = owned;
        record->StoreDailyDealItemDataList.push_back(std::move(item));
    }

    // An empty group is not stored, as it would hold its place until its end time with nothing to
    // sell. The false answer also keeps the timer handler from announcing a change, and the next
    // tick tries again.
    if (record->StoreDailyDealItemDataList.empty()) {
        Log(fmt::format("CreateNextStoreDailyDealGroupData: group {0} has no deals - the current group stays",
                        group->Index),
            framework::LogLevel::Warning);
        return false;
    }
    // The record is handed over once it is complete, so the repository does not receive a
    // half-filled group.
    saved->UpdateStoreDailyDealGroupData(record);
    Log(fmt::format("CreateNextStoreDailyDealGroupData: Index: {0} ExpirationDate: {1}", record->Index,
                    record->ExpirationDate.ToIso8601()));
    return true;
}

// Follows the daily-deal cycle without the lesson: count up, fall back to group 1, then to 0. The
// saved group is left as it is whenever false is returned.
bool StoreManager::StoreNextBoosterDailyDealBundleGroup() {
    auto* config = Config();
    auto* saved = Saved();
    if (!config || !saved)
        return false;
    const auto previous = saved->GetStoreBoosterDailyDealBundleData();
    const int index = previous ? previous->Index + 1 : 0;

    auto group = config->GetStoreBoosterDailyDealBundleConfigData(index);
    if (!group)
        group = config->GetStoreBoosterDailyDealBundleConfigData(1);
    if (!group) {
        Log(fmt::format("CreateNextStoreBoosterDailyDealBundleData: no group {0} nor 1 - group 0 instead",
                        index),
            framework::LogLevel::Warning);
        group = config->GetStoreBoosterDailyDealBundleConfigData(0);
    }
    if (!group) {
        Log("CreateNextStoreBoosterDailyDealBundleData: no bundle group configured - the current group stays",
            framework::LogLevel::Warning);
        return false;
    }

    const auto now = UtcDateTime::UtcNow();
    auto record = std::make_shared<StoreDailyDealBundleGroupData>();
    // As with the daily deals, the index of the group actually found is stored, so the count
    // continues from there after a fallback.
    record->Index = group->Index;
    record->State = StoreTimedItemState::Active;
    record->ActivationDate = now;
    record->ExpirationDate = now.AddSeconds(group->ActiveDuration);
    for (const auto& bundle : group->StoreBundleItemConfigDataList) {
        auto item = std::make_shared<StoreDailyDealBundleData>();
        item->ProductId = bundle->ProductId;
        item->ConfigData = bundle;
        item->IsPurchased = false;
        record->BundleDataList.push_back(std::move(item));
    }
    // The record keeps the whole group configuration besides the configuration of each bundle.
    record->ConfigData = group;

    // Checked before storing, so a group without bundles leaves the earlier record in place.
    if (record->BundleDataList.empty()) {
        Log(fmt::format(
                "CreateNextStoreBoosterDailyDealBundleData: group {0} has no bundles - the current group "
                "stays",
                group->Index),
            framework::LogLevel::Warning);
        return false;
    }
    saved->UpdateStoreBoosterDailyDealBundleData(record);
    Log(fmt::format("CreateNextStoreBoosterDailyDealBundleData: Index: {0} ExpirationDate: {1}",
                    record->Index, record->ExpirationDate.ToIso8601()));
    return true;
}

// Gathers the live inputs and passes them to the overload below, which reads no manager or
// repository itself. Without a configuration or a horse manager the answer is empty, and the group
// then sells just its ordinary deals.
StoreDailyDealConfigDataList StoreManager::CreateStoreDailyDealConfigDataListForHorse(
    const StoreDailyDealGroupConfigData& group) const {
    auto* config = Config();
    auto* container = Managers();
    HorseManager* horses = container ? container->Horse() : nullptr;
    if (!config || !horses)
        return {};
    return CreateStoreDailyDealConfigDataListForHorse(
        group, horses->HorseDataList(), config->GetStoreItemConfigDataList(RewardType::Horse),
        TutorialHelper::IsPartComplete(TutorialPartId::StoreHorsePurchase));
}

StoreDailyDealConfigDataList StoreManager::CreateStoreDailyDealConfigDataListForHorse(
    const StoreDailyDealGroupConfigData& group, const HorseList& horseDataList,
    ::StoreDailyDealConfigDataList pool, bool storeHorsePurchaseComplete) {
    // Nulls go first, because the lambdas and searches below dereference the pool's entries
    // without testing them. The pool is a by-value copy, so it can be used up while the slots are
    // filled.
    std::erase(pool, nullptr);
    const auto sells = [&pool](const HorseItemData& horse) {
        return std::any_of(pool.begin(), pool.end(),
                           [&horse](const auto& deal) { return HorseIdOf(*deal) == horse.Id; });
    };
    // A horse takes part if it has a configuration, needed for its class, and if some deal in the
    // pool sells it.
    HorseList horses;
    for (const auto& horse : horseDataList)
        if (horse && horse->ConfigData && sells(*horse))
            horses.push_back(horse);
    std::stable_sort(horses.begin(), horses.end(),
                     [](const auto& a, const auto& b) { return RatingOf(*a) < RatingOf(*b); });

    // The enum order serves as the ranking of the classes, from lowest to highest; the two passes
    // below walk it by position.
    const auto classes = ZExtensions::GetEnumArray<HorseClass>();
    const auto horsesOfClass = [&horses](HorseClass horseClass) {
        HorseList out;
        for (const auto& horse : horses)
            if (horse->ConfigData->HorseClass == horseClass)
                out.push_back(horse);
        return out;
    };

    ::StoreDailyDealConfigDataList result;
    const auto& slots = group.StoreItemConfigHorseClassList;
    // Slots are filled from the last to the first. Each pick leaves the pool, so the slots at the
    // end of the list choose before the earlier ones.
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        const auto at = std::find(classes.begin(), classes.end(), *slot);
        if (at == classes.end())
            continue;
        // With four classes and a slot at position 1, the first pass tries 1 and 2 for an unowned
        // horse, and the second tries 3, 2 and 1 regardless of ownership. A slot of the top class
        // skips straight to the second pass.
        const int a = static_cast<int>(at - classes.begin());
        const int last = static_cast<int>(classes.size()) - 1;
        std::shared_ptr<const StoreDailyDealConfigData> found;
        // First an unowned horse of the slot's class or a better one, the top class aside.
        for (int p = a; p < last && !found; ++p)
            found = CalculateStoreDailyDealConfigDataForHorse(horsesOfClass(classes[p]), pool, true, true);
        // Then any horse, from the top class down to the slot's.
        for (int p = last; p >= a && !found; --p)
            found = CalculateStoreDailyDealConfigDataForHorse(horsesOfClass(classes[p]), pool, false, false);
        // A slot without a match is left out, so the result can be shorter than the list of slots.
        if (!found)
            continue;
        result.push_back(found);
        // Removing the deal alone would not do, since another deal may sell the same horse.
        // Removing the horse as well keeps it from filling two slots.
        std::erase(pool, found);
        const std::string horseId = HorseIdOf(*found);
        std::erase_if(horses, [&horseId](const auto& horse) { return horse->Id == horseId; });
    }

    // Searches the full horse list, not the working one, from which the chosen horses have already
    // been removed.
    const auto ratingOfDeal = [&horseDataList](const StoreDailyDealConfigData& deal) {
        const std::string horseId = HorseIdOf(deal);
        for (const auto& horse : horseDataList)
            if (horse && horse->Id == horseId)
                return RatingOf(*horse);
        return 0;
    };
    // Orders the result by rising rating, which replaces the order in which the slots were filled.
    // Equal ratings keep that order.
    std::stable_sort(result.begin(), result.end(),
                     [&](const auto& a, const auto& b) { return ratingOfDeal(*a) < ratingOfDeal(*b); });

    // The horse-purchase lesson needs its horse on sale in the first group, in front.
    if (!storeHorsePurchaseComplete && group.Index == 0) {
        const auto isLessonDeal = [](const auto& deal) {
            return HorseIdOf(*deal) == STORE_TUTORIAL_HORSE_ID;
        };
        if (auto inResult = std::find_if(result.begin(), result.end(), isLessonDeal);
            inResult != result.end()) {
            // Rotating brings the lesson's deal to the front and keeps the others in sequence: A,
            // B, L becomes L, A, B.
            std::rotate(result.begin(), inResult, inResult + 1);
        } else if (auto inPool = std::find_if(pool.begin(), pool.end(), isLessonDeal); inPool != pool.end()) {
            // The lesson's deal was not picked, so it takes the place of the lowest-rated one and
            // the number of deals stays the same. With no picks it becomes the only horse deal.
            if (result.empty())
                result.push_back(*inPool);
            else
                result.front() = *inPool;
        } else {
            Log("CreateStoreDailyDealConfigDataListForHorse: no deal sells the lesson's horse",
                framework::LogLevel::Warning);
        }
    }
    return result;
}

// Walks the deals in pool order and keeps those whose horse is in the given class. With matches at
// the first and third deal, selectFromBeginning returns the first; otherwise the walk runs on and
// the third, the last match, remains. Null means no match.
std::shared_ptr<const StoreDailyDealConfigData> StoreManager::CalculateStoreDailyDealConfigDataForHorse(
    const HorseList& horsesOfClass, const ::StoreDailyDealConfigDataList& pool, bool lookAtOwnership,
    bool selectFromBeginning) {
    std::shared_ptr<const StoreDailyDealConfigData> chosen;
    for (const auto& deal : pool) {
        if (!deal)
            continue;
        const std::string horseId = HorseIdOf(*deal);
        const auto horse = std::find_if(horsesOfClass.begin(), horsesOfClass.end(),
                                        [&horseId](const auto& h) { return h && h->Id == horseId; });
        if (horse == horsesOfClass.end())
            continue;
        // With lookAtOwnership off, owned horses are accepted, which lets the second pass fill a
        // slot when nothing unowned is left.
        if (lookAtOwnership && (*horse)->IsOwned)
            continue;
        chosen = deal;
        if (selectFromBeginning)
            break;
    }
    return chosen;
}

void StoreManager::OnTimerManagerTimerTicked(TimerManager*, const framework::ZEventArgs&) {
    const auto deals = StoreDailyDealGroupData();
    // A missing record is created quietly, without the update event, and the rest waits for the
    // next tick. The bundles are therefore looked at once a daily-deal record exists.
    if (!deals) {
        InitializeDailyDeals();
        return;
    }
    const auto bundles = StoreBoosterDailyDealBundleGroupData();
    if (!bundles) {
        InitializeBoosterDailyDealBundle();
        return;
    }
    const auto now = UtcDateTime::UtcNow();
    // The date is compared first, so a tick normally costs two comparisons and no renewal. The
    // event follows only a stored group, so listeners that read the record find the new one. Both
    // groups can change in the same tick.
    if (deals->ExpirationDate <= now && RenewDailyDeals())
        ZExtensions::Raise(StoreDailyDealGroupUpdatedEvent, this, framework::ZEventArgs{});
    if (bundles->ExpirationDate <= now && RenewBoosterDailyDealBundle())
        ZExtensions::Raise(StoreBoosterDailyDealBundleUpdatedEvent, this, framework::ZEventArgs{});
}

void StoreManager::AddEvents() {
    auto* container = Managers();
    if (TimerManager* timer = container ? container->Timer() : nullptr) {
        // Removing first makes a repeated call harmless: the handler ends up subscribed once,
        // where a second Add alone could make each tick run it twice.
        timer->TimerManagerTimerTickedEvent.Remove(this, &StoreManager::OnTimerManagerTimerTicked);
        timer->TimerManagerTimerTickedEvent.Add(this, &StoreManager::OnTimerManagerTimerTicked);
    }
}

// The counterpart of AddEvents. The subscription carries this object's pointer, so it has to be
// removed before the object goes away.
void StoreManager::RemoveEvents() {
    auto* container = Managers();
    if (TimerManager* timer = container ? container->Timer() : nullptr)
        timer->TimerManagerTimerTickedEvent.Remove(this, &StoreManager::OnTimerManagerTimerTicked);
}

/*
 * Turns the store record into cards and keeps them in step with the store. InitializeInnerMVCs
 * builds the cards missing from four lists, ShowInnerMVCs and HideInnerMVCs switch them on and
 * off, and DeInitializeInnerMVCs destroys them. When a deal group changes, RefreshInnerMVCs runs
 * that whole cycle with fresh data in between. A purchase success travels from the store manager
 * to this controller's own event and from there to the deal cards. The handlers of that event hold
 * raw card pointers, so _dealRelays has to be emptied before the cards go.
 */
#include "presentation/lobby/store/StoreMenuController.h"

#include <algorithm>

#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/store/StoreData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/store/StoreManager.h"
#include "presentation/common/bundle/StoreMenuBundleBoosterItemController.h"
#include "presentation/common/bundle/StoreMenuBundleDailyDealItemController.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/store/StoreDailyDealItemView.h"
#include "presentation/lobby/store/StoreMenuTemplates.h"
#include "presentation/lobby/store/StoreProductItemView.h"

namespace {

// Accepts null and leaves alone an object whose destruction has already been requested, so the
// teardown below can call it without checking first.
void Destroy(engine::GameObject* object) {
    if (object && !object->IsDestroyRequested())
        engine::GameObject::Destroy(object);
}

}  // namespace

// Both are defaulted here because the header only forward-declares the bundle controllers held in
// unique_ptr. Destroying those pointers needs the complete types, which this file includes;
// defaulting in the header would not compile for a user that lacks them.
StoreMenuController::StoreMenuController() = default;
StoreMenuController::~StoreMenuController() = default;

// Works without a store too: the record then has an empty product list and null groups, and
// InitializeInnerMVCs skips each section instead of meeting a null record.
std::shared_ptr<StoreMenuModelData> StoreMenuController::MakeModelData() {
    AppManagerContainer* managers = LobbyServices::Managers();
    StoreManager* store = managers ? managers->Store() : nullptr;
    if (!store)
        return std::make_shared<StoreMenuModelData>(StoreMenuModelData::ProductList{}, nullptr, nullptr,
                                                    nullptr);
    return std::make_shared<StoreMenuModelData>(
        store->StoreProductConfigDataList(), store->StoreDailyDealGroupData(),
        store->StoreBoosterDailyDealBundleGroupData(), store->StoreBoosterBundleConfigData());
}

// A controller without a view yields a null entry rather than being left out, so index i here is
// the same card as index i in _boosterBundleCards. Callers have to check for null.
std::vector<engine::GameObject*> StoreMenuController::BoosterBundleCards() const {
    std::vector<engine::GameObject*> out;
    for (const auto& card : _boosterBundleCards)
        out.push_back(card->View() ? &card->View()->gameObject() : nullptr);
    return out;
}

// A linear search by product id through the card's model. The returned pointer stays owned by
// _bundleDealCards and dangles after the next DeInitializeInnerMVCs, so it should not be kept
// across a refresh.
StoreMenuBundleDailyDealItemController* StoreMenuController::BundleDealController(
    const std::string& productId) const {
    for (const auto& card : _bundleDealCards)
        if (card->Model() && card->Model()->BundleData() &&
            card->Model()->BundleData()->ProductId == productId)
            return card.get();
    return nullptr;
}

// Null has two meanings here: no card for the product, or a card whose view is gone.
engine::GameObject* StoreMenuController::BundleDealCard(const std::string& productId) const {
    StoreMenuBundleDailyDealItemController* card = BundleDealController(productId);
    return card && card->View() ? &card->View()->gameObject() : nullptr;
}

void StoreMenuController::OnInit() {
    InitializeInnerMVCs();
}

void StoreMenuController::OnDeInit() {
    DeInitializeInnerMVCs();
}

// Can be called repeatedly. Each section looks up the product id among the cards it already has
// and builds just the missing ones, so a second call with the same record adds nothing. Existing
// cards are neither redrawn nor removed; that takes DeInitializeInnerMVCs first. Without a view or
// a model it does nothing.
void StoreMenuController::InitializeInnerMVCs() {
    StoreMenuView* view = View();
    if (!view || !_model)
        return;
    const StoreMenuModelData& data = _model->Record();
    // Products: gold and energy packs each in their own section; any other product has no card here.
    for (const auto& product : data.StoreProductConfigDataList) {
        // A product without reward data has no type to choose a section by, so it gets no card.
        if (!product || !product->RewardData)
            continue;
        // The product id is the identity of a card. Two list entries with the same id therefore
        // give one card, made from the first of them.
        const bool known = std::any_of(_productCards.begin(), _productCards.end(), [&](const auto& card) {
            return card && card->Product() && card->Product()->ProductId == product->ProductId;
        });
        if (known)
            continue;
        // The container is null for other reward types, and may be null when the view has no such
        // section; the check below covers both cases.
        engine::RectTransform* parent =
            product->RewardData->Type == RewardType::Currency ? view->RTStoreCurrencyItemContainer()
            : product->RewardData->Type == RewardType::Energy ? view->RTStoreEnergyItemContainer()
                                                              : nullptr;
        if (!parent)
            continue;
        StoreProductItemView* card = StoreMenuTemplates::BuildProductCard(parent);
        card->Init(product);
        _productCards.emplace_back(card);
    }
    // Bundle deals: the ones still on sale first, each kind in its list order.
    if (const auto& group = data.StoreBoosterDailyDealBundleGroupData;
        group && view->RTStoreBundlesDailyDealItemContainer()) {
        // A copy of the list, because the partition below reorders it and the group is the store
        // manager's own saved record. The slots themselves are shared, so the cards still see a
        // later purchase.
        std::vector<std::shared_ptr<StoreDailyDealBundleData>> slots = group->BundleDataList;
        // Keeps the list order within both halves. With A bought, B open, C bought and D open, the
        // pages come out as B, D, A, C. Null slots fall into the second half and are skipped by
        // the loop.
        std::stable_partition(slots.begin(), slots.end(),
                              [](const auto& slot) { return slot && !slot->IsPurchased; });
        for (const auto& slot : slots) {
            if (!slot || !slot->ConfigData)
                continue;
            // The same duplicate check as in the other sections, made through the page lookup by
            // product id.
            if (BundleDealCard(slot->ProductId))
                continue;
            auto* page = StoreMenuBundleDailyDealItemView::Build(view->RTStoreBundlesDailyDealItemContainer(),
                                                                 StoreMenuTemplates::BundlePageSize(),
                                                                 StoreMenuTemplates::BundleCardSize);
            _bundleDealCards.push_back(ViewFactory::Controller<StoreMenuBundleDailyDealItemController>(
                std::make_shared<StoreMenuBundleDailyDealItemModelData>(slot), page));
        }
        // The row must be as wide as its pages together, or the carousel could not scroll to the
        // last one. Three cards give three card widths; with no cards the width stays at one card
        // instead of collapsing to zero. The count covers cards kept from earlier calls as well.
        view->RTStoreBundlesDailyDealItemContainer()->SetSizeDelta(
            {StoreMenuTemplates::BundleCardWidth *
                 static_cast<float>(std::max<std::size_t>(_bundleDealCards.size(), 1)),
             StoreMenuTemplates::CarouselHeight});
    }
    // Booster bundles.
    if (const auto& bundles = data.StoreBundleConfigData;
        bundles && view->RTStoreBundlesBoosterItemContainer()) {
        for (const auto& bundle : bundles->StoreBundleItemConfigDataList) {
            if (!bundle)
                continue;
            // Compared through the model's config data, since these cards are controllers and not
            // plain views. A card that lacks either is treated as no match.
            const bool known =
                std::any_of(_boosterBundleCards.begin(), _boosterBundleCards.end(), [&](const auto& card) {
                    return card->Model() && card->Model()->ConfigData() &&
                           card->Model()->ConfigData()->ProductId == bundle->ProductId;
                });
            if (known)
                continue;
            // The store's panel is the card's ground: no shadow under it.
            auto* page = StoreMenuBundleBoosterItemView::Build(view->RTStoreBundlesBoosterItemContainer(),
                                                               StoreMenuTemplates::BundlePageSize(),
                                                               StoreMenuTemplates::BundleCardSize);
            _boosterBundleCards.push_back(ViewFactory::Controller<StoreMenuBundleBoosterItemController>(
                std::make_shared<StoreMenuBundleBoosterItemModelData>(bundle, false), page));
        }
    }
    // Daily deals.
    if (const auto& group = data.StoreDailyDealGroupData; group && view->RTStoreDailyDealsItemContainer()) {
        for (const auto& slot : group->StoreDailyDealItemDataList) {
            if (!slot)
                continue;
            // Compares the slot the card was given in Init. A renewed group that reuses a product
            // id would be taken as known here, which is why RefreshInnerMVCs destroys the old
            // cards before it comes back to this loop.
            const bool known =
                std::any_of(_dailyDealCards.begin(), _dailyDealCards.end(), [&](const auto& card) {
                    return card && card->Slot() && card->Slot()->ProductId == slot->ProductId;
                });
            if (known)
                continue;
            StoreDailyDealItemView* card =
                StoreMenuTemplates::BuildDailyDealCard(view->RTStoreDailyDealsItemContainer());
            card->Init(slot);
            _dailyDealCards.emplace_back(card);
        }
    }
    // Cards built while the events are on, as in a refresh, would otherwise miss purchase
    // successes. When the events are still off, OnAddEvents subscribes these cards later.
    if (_eventsAdded)
        SubscribeDealCards();
}

// Activates just those cards that are not showing yet, then updates the page around them. Booster
// bundles come back folded to the first two, even if the player had opened the rest.
void StoreMenuController::ShowInnerMVCs() {
    for (const auto& card : _productCards)
        if (card && !card->gameObject().activeSelf())
            card->gameObject().SetActive(true);
    for (const auto& card : _bundleDealCards)
        if (card->View() && !card->View()->Visible())
            card->Show();
    ShowBoosterBundles(false);
    for (const auto& card : _dailyDealCards)
        if (card && !card->gameObject().activeSelf())
            card->gameObject().SetActive(true);
    if (StoreMenuView* view = View()) {
        // The carousel is told after its pages have changed state, so it counts the pages as they
        // now stand. Containers and layout follow for the same reason.
        if (view->BundleCarousel() && view->BundleCarousel()->Visible())
            view->BundleCarousel()->OnChildStateChanged();
        view->RefreshContainers();
        view->RebuildLayout();
    }
}

// Product and daily-deal cards are plain views and are switched through their game objects; the
// two bundle kinds have controllers and go through Hide. Passing false hides the booster bundles
// from the first one on.
void StoreMenuController::HideInnerMVCs() {
    for (const auto& card : _productCards)
        if (card)
            card->gameObject().SetActive(false);
    for (const auto& card : _bundleDealCards)
        card->Hide();
    HideBoosterBundles(false);
    for (const auto& card : _dailyDealCards)
        if (card)
            card->gameObject().SetActive(false);
}

// With five bundles, false shows indices 0 and 1 and hides 2 to 4, while true shows all five.
// Cards already visible are not shown a second time.
void StoreMenuController::ShowBoosterBundles(bool isForMoreOffers) {
    for (std::size_t i = 0; i < _boosterBundleCards.size(); ++i) {
        StoreMenuBundleBoosterItemController& card = *_boosterBundleCards[i];
        if (!card.View())
            continue;
        if (!isForMoreOffers && i >= BoosterBundlesInitialShowCount)
            card.Hide();
        else if (!card.View()->Visible())
            card.Show();
    }
}

// The flag works the other way round from ShowBoosterBundles: true hides just the extra offers
// from index 2 on and leaves the first two as they are, false hides the whole list.
void StoreMenuController::HideBoosterBundles(bool isForMoreOffers) {
    for (std::size_t i = 0; i < _boosterBundleCards.size(); ++i)
        if (!isForMoreOffers || i >= BoosterBundlesInitialShowCount)
            _boosterBundleCards[i]->Hide();
}

// Tears down in a fixed order: relays, then the cards with their objects, then the lists. Running
// it twice does no harm, because the second time the lists are empty.
void StoreMenuController::DeInitializeInnerMVCs() {
    _dealRelays.clear();
    // The cards of a group that is gone are destroyed with their objects, so no section counts them.
    for (const auto& card : _productCards)
        if (card) {
            card->DeInit();
            Destroy(&card->gameObject());
        }
    for (const auto& card : _bundleDealCards) {
        // The page is fetched before DeInit, so destroying it does not depend on the controller
        // still having a view afterwards.
        engine::GameObject* page = card->View() ? &card->View()->gameObject() : nullptr;
        card->DeInit();
        Destroy(page);
    }
    for (const auto& card : _boosterBundleCards) {
        engine::GameObject* page = card->View() ? &card->View()->gameObject() : nullptr;
        card->DeInit();
        Destroy(page);
    }
    for (const auto& card : _dailyDealCards)
        if (card) {
            card->DeInit();
            Destroy(&card->gameObject());
        }
    // Clearing the lists deletes the bundle controllers, which the vectors own. It also makes the
    // duplicate checks in InitializeInnerMVCs start from nothing, so the next call builds a full
    // set.
    _productCards.clear();
    _bundleDealCards.clear();
    _boosterBundleCards.clear();
    _dailyDealCards.clear();
}

void StoreMenuController::OnShow() {
    ShowInnerMVCs();
}

void StoreMenuController::OnHide() {
    HideInnerMVCs();
}

// Starts by dropping the old relays, so calling it after new cards were added does not make an
// older card hear a purchase twice. Product cards and booster bundles get no relay.
void StoreMenuController::SubscribeDealCards() {
    _dealRelays.clear();
    for (const auto& card : _bundleDealCards) {
        StoreMenuBundleDailyDealItemController* raw = card.get();
        if (!raw->View())
            continue;
        // The handler captures a raw pointer. It stays valid because DeInitializeInnerMVCs clears
        // _dealRelays before it deletes the controllers; the page's lifetime is passed along as
        // well.
        _dealRelays.push_back(StorePurchaseSuccessEvent.Subscribe(
            [raw](const void* sender, const StorePurchaseSuccessEventArgs& e) {
                raw->OnPurchaseSuccess(sender, e);
            },
            raw->View()->gameObject().Lifetime()));
    }
    for (const auto& card : _dailyDealCards) {
        StoreDailyDealItemView* raw = card.get();
        if (!raw)
            continue;
        // A daily-deal view takes just the product id and compares it with its own slot, so the
        // event can go to every such card unfiltered.
        _dealRelays.push_back(StorePurchaseSuccessEvent.Subscribe(
            [raw](const void*, const StorePurchaseSuccessEventArgs& e) {
                raw->OnPurchaseSuccess(e.ProductId);
            },
            raw->gameObject().Lifetime()));
    }
}

// Begins with OnRemoveEvents so that a repeated call does not double the handlers. The flag is set
// after that call, since OnRemoveEvents resets it.
void StoreMenuController::OnAddEvents() {
    OnRemoveEvents();
    _eventsAdded = true;
    if (StoreMenuView* view = View())
        _subscriptions.push_back(view->MoreOffersRequestedEvent.Subscribe(
            [this](StoreMenuView*, const framework::ZEventArgs&) { OnMoreOffersRequested(); }));
    if (LobbyManager* lobby = LobbyServices::Lobby())
        _subscriptions.push_back(lobby->LobbyStateChangedEvent.Subscribe(
            [this](LobbyManager*, const LobbyMenuChangedEventArgs&) { OnLobbyStateChanged(); }));
    AppManagerContainer* managers = LobbyServices::Managers();
    if (StoreManager* store = managers ? managers->Store() : nullptr) {
        // Either group changing leads to the same full rebuild, so the cards of the other sections
        // are made anew too.
        _subscriptions.push_back(store->StoreDailyDealGroupUpdatedEvent.Subscribe(
            [this](StoreManager*, const framework::ZEventArgs&) { RefreshInnerMVCs(); }));
        _subscriptions.push_back(store->StoreBoosterDailyDealBundleUpdatedEvent.Subscribe(
            [this](StoreManager*, const framework::ZEventArgs&) { RefreshInnerMVCs(); }));
        _subscriptions.push_back(store->StorePurchaseSuccessEvent.Subscribe(
            [this](StoreManager* sender, const StorePurchaseSuccessEventArgs& e) {
                OnStorePurchaseSuccess(sender, e);
            }));
        _subscriptions.push_back(store->StoreSnapToRewardRequestedEvent.Subscribe(
            [this](StoreManager*, const StoreSnapToRewardRequestedEventArgs& e) {
                OnStoreSnapToRewardRequested(e.RewardType);
            }));
    }
    // Covers the cards that were built before the events were on. It stands outside the store
    // check because it listens to this controller's own event, not the store's.
    SubscribeDealCards();
}

// Resetting the flag keeps InitializeInnerMVCs from subscribing cards again while the events are
// off.
void StoreMenuController::OnRemoveEvents() {
    _subscriptions.clear();
    _dealRelays.clear();
    _eventsAdded = false;
}

// The button goes once there is nothing more to unfold, and the layout is rebuilt last so it
// counts the new cards and the missing button. OnLobbyStateChanged undoes both.
void StoreMenuController::OnMoreOffersRequested() {
    ShowBoosterBundles(true);
    if (StoreMenuView* view = View()) {
        if (view->GoMoreOffersContainer())
            view->GoMoreOffersContainer()->gameObject().SetActive(false);
        view->RebuildLayout();
    }
}

// Folds the bundles when the menu just left was the store. Going from the store to another menu
// passes the check; arriving at the store from elsewhere does not.
void StoreMenuController::OnLobbyStateChanged() {
    LobbyManager* lobby = LobbyServices::Lobby();
    if (!lobby || lobby->PreviousLobbyMenu() != LobbyMenu::Store)
        return;
    HideBoosterBundles(true);
    if (StoreMenuView* view = View()) {
        if (view->GoMoreOffersContainer())
            view->GoMoreOffersContainer()->gameObject().SetActive(true);
        view->RebuildLayout();
    }
}

void StoreMenuController::OnStoreSnapToRewardRequested(RewardType rewardType) {
    if (StoreMenuView* view = View())
        view->SnapToRewardSection(rewardType);
}

// The layout is rebuilt last, after the calls before it have settled what the page shows.
void StoreMenuController::RefreshView() {
    if (StoreMenuView* view = View()) {
        view->RefreshContainers();
        view->RefreshButtons();
        view->RefreshComponents();
        view->RefreshIndicators();
        view->RebuildLayout();
    }
}

// Adds missing cards and keeps the existing ones, unlike RefreshInnerMVCs. It works from the
// record as it stands and does not fetch the lists from the store again.
void StoreMenuController::OnStoreInitialized() {
    InitializeInnerMVCs();
    ShowInnerMVCs();
    RefreshView();
}

// The order matters: the old cards must be gone before InitializeInnerMVCs runs, or their product
// ids would count as known and the renewed slots would get no card. The record is updated between
// the two. Without a store the record stays as it was and the cards are rebuilt from it.
void StoreMenuController::RefreshInnerMVCs() {
    _dealRelays.clear();
    HideInnerMVCs();
    DeInitializeInnerMVCs();
    AppManagerContainer* managers = LobbyServices::Managers();
    if (StoreManager* store = managers ? managers->Store() : nullptr; store && _model)
        _model->Record().UpdateData(store->StoreProductConfigDataList(), store->StoreDailyDealGroupData(),
                                    store->StoreBoosterDailyDealBundleGroupData(),
                                    store->StoreBoosterBundleConfigData());
    InitializeInnerMVCs();
    ShowInnerMVCs();
    RefreshView();
}

// The cards hear of the purchase first, then the page is moved. With four bundle deals the bought
// one goes to sibling index 3. Just the sibling order changes, not _bundleDealCards; the next
// rebuild puts bought deals last by its own partition. For a product that is not a bundle deal the
// lookup gives null and nothing moves.
void StoreMenuController::OnStorePurchaseSuccess(const void* sender, const StorePurchaseSuccessEventArgs& e) {
    framework::ZExtensions::Raise(StorePurchaseSuccessEvent, sender, e);
    // A bought bundle deal pages after the others.
    if (engine::GameObject* page = BundleDealCard(e.ProductId))
        page->transform().SetSiblingIndex(static_cast<int>(_bundleDealCards.size()) - 1);
}

/*
 * Fills the booster page and keeps its cards in step with the store and the current offer.
 * Initialising turns the manager's booster list into cards and the store's bundles into carousel
 * controllers, both kept in vectors until teardown. Card states are worked out from the bundles,
 * the trophy road and the offer, at creation, on show and when the offer changes. A card's play
 * request comes back through its event, activates the booster and opens the home page. Events have
 * to be removed before teardown, since removal walks the card list that teardown empties.
 */
#include "presentation/lobby/booster/BoosterMenuController.h"

#include <algorithm>

#include "data/config/StarRank.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/store/StoreManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/bundle/StoreMenuBundleBoosterItemController.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/booster/BoosterBundleItemView.h"
#include "presentation/lobby/booster/BoosterItemView.h"
#include "presentation/lobby/booster/BoosterMenuTemplates.h"

namespace {

// The state a card takes on the booster page: never Selected there, and the offered booster only while
// the offer may be shown.
BoosterItemState PageState(const BoosterItemData& booster, const BoosterItemHelper::BundleList& bundles) {
    AppManagerContainer* managers = LobbyServices::Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    TrophyManager* trophies = managers ? managers->Trophy() : nullptr;
    // Without a trophy manager, or with an unlock count of 0, the booster counts as off the trophy
    // road.
    const bool onTrophyRoad = trophies && trophies->GetBoosterUnlockTrophyCount(booster.BoosterType) > 0;
    const BoosterItemData* offered = boosters ? boosters->ActiveBoosterItemOfferData.get() : nullptr;
    return BoosterItemHelper::GetBoosterItemState(booster, bundles, onTrophyRoad, nullptr, offered);
}

}  // namespace

// The record itself is made even without a store; its bundle list is then null, which the page
// treats as no bundles: no carousel cards, and an empty list for the card states.
std::shared_ptr<BoosterMenuModelData> BoosterMenuController::MakeModelData() {
    AppManagerContainer* managers = LobbyServices::Managers();
    StoreManager* store = managers ? managers->Store() : nullptr;
    return std::make_shared<BoosterMenuModelData>(store ? store->StoreBoosterBundleConfigData() : nullptr);
}

BoosterItemView* BoosterMenuController::BoosterItemAt(std::size_t index) const {
    return index < _boosterItems.size() ? _boosterItems[index].get() : nullptr;
}

// Defined here because the header only forward-declares the bundle card controller: destroying the
// vector of unique_ptr needs the complete type, which is included above.
BoosterMenuController::BoosterMenuController() = default;
BoosterMenuController::~BoosterMenuController() = default;

BoosterBundleItemView* BoosterMenuController::BundleCardAt(std::size_t index) const {
    return index < _bundleCards.size() ? _bundleCards[index]->Card() : nullptr;
}

void BoosterMenuController::OnInit() {
    CreateBoosterItems();
    CreateBundleCards();
}

void BoosterMenuController::CreateBoosterItems() {
    BoosterMenuView* view = View();
    AppManagerContainer* managers = LobbyServices::Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    if (!view || !boosters)
        return;
    const BoosterItemHelper::BundleList bundles =
        _model && _model->StoreBundleConfigData()
            ? BoosterItemHelper::BundleList(
                  _model->StoreBundleConfigData()->StoreBundleItemConfigDataList.begin(),
                  _model->StoreBundleConfigData()->StoreBundleItemConfigDataList.end())
            : BoosterItemHelper::BundleList{};
    for (const auto& item : boosters->BoosterItemDataList()) {
        if (!item)
            continue;
        // A booster without config or rank data counts as a common one, so it still gets a card.
        const bool diamond = item->ConfigData && item->ConfigData->RankConfigData &&
                             item->ConfigData->RankConfigData->Rank == StarRank::Diamond;
        engine::Transform* parent = diamond ? view->TransformDiamondBoosterItemContainer()
                                            : view->TransformCommonBoosterItemContainer();
        if (!parent)
            continue;
        // The child count is read before the card joins the container, so it is the card's own
        // zero-based index: with three cards there, the fourth goes to index 3, the start of the
        // second row. Other children in the container would shift the cards.
        BoosterItemView* card = BoosterItemView::Create(
            parent, BoosterMenuTemplates::BoosterItemPosition(parent->childCount()),
            BoosterItemView::MakeModelData(item, PageState(*item, bundles), false, false));
        _boosterItems.emplace_back(card);
    }
}

void BoosterMenuController::RefreshBoosterItemStates() {
    const BoosterItemHelper::BundleList bundles =
        _model && _model->StoreBundleConfigData()
            ? BoosterItemHelper::BundleList(
                  _model->StoreBundleConfigData()->StoreBundleItemConfigDataList.begin(),
                  _model->StoreBundleConfigData()->StoreBundleItemConfigDataList.end())
            : BoosterItemHelper::BundleList{};
    for (const auto& card : _boosterItems)
        if (card && card->Data().BoosterItemData) {
            // SetState only stores the value; the Refresh after it redraws the card from it.
            card->SetState(PageState(*card->Data().BoosterItemData, bundles));
            card->Refresh();
        }
}

void BoosterMenuController::CreateBundleCards() {
    BoosterMenuView* view = View();
    CarouselComponent* carousel = view ? view->Carousel() : nullptr;
    engine::RectTransform* content = carousel ? carousel->ScrollRectContent() : nullptr;
    if (!content || !_model || !_model->StoreBundleConfigData())
        return;
    for (const auto& bundle : _model->StoreBundleConfigData()->StoreBundleItemConfigDataList) {
        if (!bundle)
            continue;
        // The check runs against the cards made so far, so the first entry of a product wins:
        // products A, B, A give two cards.
        const bool known = std::any_of(_bundleCards.begin(), _bundleCards.end(), [&bundle](const auto& card) {
            return card->Model() && card->Model()->ConfigData() &&
                   card->Model()->ConfigData()->ProductId == bundle->ProductId;
        });
        if (known)
            continue;
        // The page's cards stand on the page's art: they cast their shadow.
        auto* page = StoreMenuBundleBoosterItemView::Build(
            content, {BundleCardWidth, BoosterMenuTemplates::CarouselHeight},
            BoosterMenuTemplates::BundleCardSize);
        _bundleCards.push_back(ViewFactory::Controller<StoreMenuBundleBoosterItemController>(
            std::make_shared<StoreMenuBundleBoosterItemModelData>(bundle, true), page));
    }
    // Sized by the cards made, not by the store's list, so a skipped duplicate leaves no blank
    // page: two cards give 2 x 1080 = 2160.
    BoosterMenuTemplates::FitCarouselContent(*content, _bundleCards.size(), BundleCardWidth);
}

// Each bundle controller gets its DeInit before the vector destroys it. What is left in the
// carousel is then destroyed from the last child to the first, so that a child leaving the list
// does not shift those still to come.
void BoosterMenuController::OnDeInit() {
    _boosterItems.clear();
    for (const auto& card : _bundleCards)
        card->DeInit();
    _bundleCards.clear();
    BoosterMenuView* view = View();
    CarouselComponent* carousel = view ? view->Carousel() : nullptr;
    if (engine::RectTransform* content = carousel ? carousel->ScrollRectContent() : nullptr)
        for (int i = content->childCount() - 1; i >= 0; --i)
            engine::GameObject::Destroy(&content->GetChild(i)->gameObject());
}

// The states are taken afresh because the offer may have changed while the page was not subscribed
// to it.
void BoosterMenuController::OnShow() {
    RefreshBoosterItemStates();
    bool shownAgain = false;
    for (const auto& card : _bundleCards)
        if (card->View() && !card->View()->Visible()) {
            card->Show();
            shownAgain = true;
        }
    // The page's view counted the carousel before its cards came back.
    BoosterMenuView* view = View();
    if (shownAgain && view && view->Carousel() && view->Carousel()->Visible())
        view->Carousel()->OnChildStateChanged();
}

void BoosterMenuController::OnHide() {
    for (const auto& card : _bundleCards)
        card->Hide();
}

// Pairs with OnRemoveEvents: a second call without it would add another request subscription per
// card, and one tap would be handled twice.
void BoosterMenuController::OnAddEvents() {
    for (const auto& card : _boosterItems)
        if (card) {
            card->AddEvents();
            // The handler holds a bare this, so the handles are kept in the controller and dropped
            // in OnRemoveEvents.
            _cardRequests.push_back(card->BoosterItemInitiateDerbyRequestedEvent.Subscribe(
                [this](BoosterItemView*, const BoosterItemView::InitiateDerbyRequestedEventArgs& args) {
                    OnBoosterItemInitiateDerbyRequested(args.BoosterItemData);
                }));
        }
    AppManagerContainer* managers = LobbyServices::Managers();
    if (BoosterManager* boosters = managers ? managers->Booster() : nullptr)
        _offerUpdated = boosters->BoosterItemStoreOfferUpdatedEvent.Subscribe(
            [this](BoosterManager*, const BoosterItemStoreOfferUpdatedEventArgs&) {
                RefreshBoosterItemStates();
            });
}

void BoosterMenuController::OnRemoveEvents() {
    for (const auto& card : _boosterItems)
        if (card)
            card->RemoveEvents();
    _cardRequests.clear();
    _offerUpdated = {};
}

void BoosterMenuController::OnBoosterItemInitiateDerbyRequested(
    const std::shared_ptr<BoosterItemData>& booster) {
    // A derby starts from its card on the home page; play here takes the booster along: it becomes the
    // active one, and the home page with the derbies comes in.
    AppManagerContainer* managers = LobbyServices::Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    if (!boosters || !booster || booster->Count <= 0)
        return;
    // Activated before the menu changes, so the home page comes in with the booster already
    // active. Without a lobby manager the activation still stands.
    boosters->ActivateBoosterItem(booster->BoosterType);
    if (LobbyManager* lobby = LobbyServices::Lobby())
        lobby->ChangeLobbyMenu(LobbyMenu::Home);
}

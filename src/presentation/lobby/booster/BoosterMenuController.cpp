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
#include "managers/store/StoreManager.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/booster/BoosterMenuTemplates.h"

std::shared_ptr<BoosterMenuModelData> BoosterMenuController::MakeModelData() {
    AppManagerContainer* managers = LobbyServices::Managers();
    StoreManager* store = managers ? managers->Store() : nullptr;
    return std::make_shared<BoosterMenuModelData>(store ? store->StoreBoosterBundleConfigData() : nullptr);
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
    for (const auto& item : boosters->BoosterItemDataList()) {
        if (!item)
            continue;
        const bool diamond = item->ConfigData && item->ConfigData->RankConfigData &&
                             item->ConfigData->RankConfigData->Rank == StarRank::Diamond;
        engine::Transform* parent = diamond ? view->TransformDiamondBoosterItemContainer()
                                            : view->TransformCommonBoosterItemContainer();
        if (!parent)
            continue;
        engine::GameObject* tile = BoosterMenuTemplates::BuildBoosterTile(parent, *item);
        _boosterItems.push_back({item, tile});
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
        const bool known = std::any_of(
            _bundleCards.begin(), _bundleCards.end(),
            [&bundle](const BundleCard& card) { return card.Bundle->ProductId == bundle->ProductId; });
        if (known)
            continue;
        engine::GameObject* card = BoosterMenuTemplates::BuildBundleCard(content, *bundle, BundleCardWidth);
        _bundleCards.push_back({bundle, card});
    }
    BoosterMenuTemplates::FitCarouselContent(*content, _bundleCards.size(), BundleCardWidth);
}

void BoosterMenuController::OnDeInit() {
    _boosterItems.clear();
    _bundleCards.clear();
    BoosterMenuView* view = View();
    CarouselComponent* carousel = view ? view->Carousel() : nullptr;
    if (engine::RectTransform* content = carousel ? carousel->ScrollRectContent() : nullptr)
        for (int i = content->childCount() - 1; i >= 0; --i)
            engine::GameObject::Destroy(&content->GetChild(i)->gameObject());
}

void BoosterMenuController::OnShow() {
    for (const BoosterItem& item : _boosterItems)
        if (item.View && item.Data)
            BoosterMenuTemplates::RefreshBoosterTile(*item.View, *item.Data);
    bool shownAgain = false;
    for (const BundleCard& card : _bundleCards)
        if (card.View && !card.View->activeSelf()) {
            card.View->SetActive(true);
            shownAgain = true;
        }
    // The page's view counted the carousel before its cards came back.
    BoosterMenuView* view = View();
    if (shownAgain && view && view->Carousel() && view->Carousel()->Visible())
        view->Carousel()->OnChildStateChanged();
}

void BoosterMenuController::OnHide() {
    for (const BundleCard& card : _bundleCards)
        if (card.View)
            card.View->SetActive(false);
}

void BoosterMenuController::OnAddEvents() {
    AppManagerContainer* managers = LobbyServices::Managers();
    if (BoosterManager* boosters = managers ? managers->Booster() : nullptr)
        _offerUpdated = boosters->BoosterItemStoreOfferUpdatedEvent.Subscribe(
            [this](BoosterManager*, const BoosterItemStoreOfferUpdatedEventArgs&) {
                for (const BoosterItem& item : _boosterItems)
                    if (item.View && item.Data)
                        BoosterMenuTemplates::RefreshBoosterTile(*item.View, *item.Data);
            });
}

void BoosterMenuController::OnRemoveEvents() {
    _offerUpdated = {};
}

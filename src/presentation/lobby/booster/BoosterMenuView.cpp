/*
 * Runs the booster page around a model and a set of widgets handed over through SetWidgets.
 * Showing the page fits it between the safe offsets, starts the carousel if there are bundles, and
 * may schedule the gift popup. Arrow clicks move the carousel and then recompute which arrows are
 * visible, so the arrows follow its current index. Widgets are null-checked before use, so a page
 * built without some of them still works with the rest.
 */
#include "presentation/lobby/booster/BoosterMenuView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZMono.h"
#include "framework/ui/PopupType.h"
#include "framework/ui/ZButton.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/pages/LobbyPageSafeArea.h"

void BoosterMenuView::SetWidgets(const Widgets& widgets) {
    _btnRight = widgets.Right;
    _btnLeft = widgets.Left;
    _carouselComponent = widgets.Carousel;
    _rtScroll = widgets.Scroll;
    _rtBackground = widgets.Background;
    _commonContainer = widgets.CommonBoosterItemContainer;
    _diamondContainer = widgets.DiamondBoosterItemContainer;
}

bool BoosterMenuView::IsLeftShown() const {
    return _btnLeft && _btnLeft->gameObject().activeSelf();
}

bool BoosterMenuView::IsRightShown() const {
    return _btnRight && _btnRight->gameObject().activeSelf();
}

void BoosterMenuView::OnShow() {
    if (!_model)
        return;
    const float top = lobbypage::TopSafeOffset();
    const float bottom = lobbypage::BottomSafeOffset();
    if (_carouselComponent)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(&_carouselComponent->transform()))
            rt->SetAnchoredPosition({0, bottom + MenuBarHeight});
    // The scroll area and the background get the same offsets, so their edges stay aligned.
    for (engine::RectTransform* rt : {_rtScroll.get(), _rtBackground.get()}) {
        if (!rt)
            continue;
        rt->SetOffsetMax({0, top});
        rt->SetOffsetMin({0, bottom});
    }
    // One bundle is enough to show the carousel, while the arrows need two.
    if (_carouselComponent && _model->BundleCount() >= 1) {
        _carouselComponent->SetData(std::make_shared<CarouselComponentData>(true, CarouselAnimationDuration));
        _carouselComponent->Show();
    }
    AppManagerContainer* managers = LobbyServices::Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    // The delayed call captures nothing and looks the managers up again when it fires, so it
    // doesn't depend on this view or on a pointer fetched now.
    if (boosters && boosters->AllowGiveGiftBoosterItem())
        framework::ZMono::Call(
            [] {
                AppManagerContainer* container = LobbyServices::Managers();
                if (BoosterManager* manager = container ? container->Booster() : nullptr)
                    manager->ShowBoosterGiftPopup(framework::PopupType::Modal);
            },
            GiftDelay);
    // Comes last because it reads the carousel's data, index and item count, which the steps above
    // may change.
    RefreshButtons();
}

void BoosterMenuView::OnHide() {
    if (_carouselComponent)
        _carouselComponent->Hide();
}

void BoosterMenuView::OnAddEvents() {
    if (_btnLeft)
        _btnLeft->AddOnClickListener([this] { OnLeftClick(); });
    if (_btnRight)
        _btnRight->AddOnClickListener([this] { OnRightClick(); });
}

void BoosterMenuView::OnRemoveEvents() {
    if (_btnLeft)
        _btnLeft->RemoveOnClickListener();
    if (_btnRight)
        _btnRight->RemoveOnClickListener();
}

void BoosterMenuView::RefreshButtons() {
    if (!_btnLeft || !_btnRight)
        return;
    // With fewer than two bundles there is nowhere to move, so both arrows go.
    if (!_model || _model->BundleCount() < 2 || !_carouselComponent) {
        _btnLeft->gameObject().SetActive(false);
        _btnRight->gameObject().SetActive(false);
        return;
    }
    const CarouselComponent& carousel = *_carouselComponent;
    // An infinite carousel keeps both arrows. Otherwise the ends hide one: with 3 items, index 0
    // shows only the right arrow and index 2 only the left.
    const bool infinite = carousel.Data() && carousel.Data()->IsInfinite;
    _btnLeft->gameObject().SetActive(infinite || carousel.CurrentIndex() > 0);
    _btnRight->gameObject().SetActive(infinite ||
                                      carousel.CurrentIndex() < carousel.TotalActiveItemCount() - 1);
}

void BoosterMenuView::OnLeftClick() {
    LobbyServices::PlayButtonFeedback();
    if (_carouselComponent)
        _carouselComponent->MovePrevious();
    RefreshButtons();
}

void BoosterMenuView::OnRightClick() {
    LobbyServices::PlayButtonFeedback();
    if (_carouselComponent)
        _carouselComponent->MoveNext();
    RefreshButtons();
}

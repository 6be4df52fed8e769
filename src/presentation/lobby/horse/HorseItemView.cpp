/*
 * Draws one horse card from its model and turns its taps into popups. Showing the card fills the
 * stamina and rating components from the horse; showing and refreshing then share the passes over
 * pictures, buttons, state containers and badge place. Each pass reads the model afresh, so a
 * caller changes the model first and refreshes afterwards. The select and trophy buttons lead to
 * the horse's detail popup, while the purchase button hands the deal to the store manager.
 */
#include "presentation/lobby/horse/HorseItemView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "framework/ui/ZPopupConfigData.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/store/StoreManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/popups/HorseSelectionPopupWindow.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/horse/HorseInfoConditionItemUI.h"
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"
#include "services/assets/MainKey.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

AppManagerContainer* Managers() {
    return AppManagerContainer::Instance();
}

// The badge fills the place it is moved to.
void PlaceIn(engine::RectTransform* badge, engine::RectTransform* place) {
    if (!badge || !place)
        return;
    badge->SetParent(place, false);
    // Anchors on opposite corners with zero offsets tie the badge's size to its parent: in a place
    // of 120 by 40 it becomes 120 by 40, whatever size it had before.
    badge->SetAnchors({0, 0}, {1, 1});
    badge->SetOffsetMin({0, 0});
    badge->SetOffsetMax({0, 0});
    badge->SetAnchoredPosition({0, 0});
}

}  // namespace

// Any widget may be null, since each use below tests its pointer first.
void HorseItemView::SetWidgets(const Widgets& widgets) {
    _horseStaminaInfoUI = widgets.StaminaInfo;
    _horseRatingInfo = widgets.RatingInfo;
    _btnSelect = widgets.Select;
    _btnPurchase = widgets.Purchase;
    _btnReachTrophy = widgets.ReachTrophy;
    _txtPurchasePrice = widgets.PurchasePrice;
    _txtReachTrophy = widgets.ReachTrophyText;
    _imgHorse = widgets.Horse;
    _imgHorseItemFrame = widgets.HorseItemFrame;
    _goSelectedContainer = widgets.SelectedContainer;
    _goUnlockedContainer = widgets.UnlockedContainer;
    _goLockedContainer = widgets.LockedContainer;
    _goImgLock = widgets.ImgLock;
    _transformRatingInfoCommon = widgets.RatingInfoCommon;
    _transformRatingInfoPurchase = widgets.RatingInfoPurchase;
}

void HorseItemView::OnShow() {
    RefreshImages();
    const auto horse = _model ? _model->HorseItemData() : nullptr;
    if (horse && _horseStaminaInfoUI) {
        // The stamina component is given its data here and not in OnRefresh; later carrot changes
        // reach it through OnHorseConditionUpdated.
        _horseStaminaInfoUI->SetData(std::make_shared<HorseInfoConditionItemUIData>(
            horse->GetConditionData(HorseConditionType::Carrot)));
        _horseStaminaInfoUI->Show();
    }
    if (horse && horse->ConfigData && _horseRatingInfo) {
        const auto& config = *horse->ConfigData;
        _horseRatingInfo->SetData({true, config.HorseOverallRating, config.Rarity, config.HorseClass});
        _horseRatingInfo->Show();
    }
    RefreshButtons();
    RefreshStateContainers();
    RefreshRatingPlace();
}

void HorseItemView::OnRefresh() {
    RefreshTexts();
    RefreshImages();
    RefreshButtons();
    RefreshStateContainers();
    RefreshRatingPlace();
}

void HorseItemView::OnHide() {
    if (_horseStaminaInfoUI)
        _horseStaminaInfoUI->Hide();
}

void HorseItemView::RefreshImages() {
    const auto horse = _model ? _model->HorseItemData() : nullptr;
    // Without a horse or its config the pictures already on the card stay as they are.
    if (!horse || !horse->ConfigData)
        return;
    if (_imgHorse)
        _imgHorse->SetSprite(
            LobbyServices::Sprite(horse->ConfigData->HorseSpriteSmall, app::MainKey::RemoteCommon));
    if (_imgHorseItemFrame)
        _imgHorseItemFrame->SetSprite(
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetHorseItemFrame(
                horse->ConfigData->Rarity, horse->ConfigData->IsDefault)));
}

void HorseItemView::RefreshTexts() {
    if (!_model || !_model->HorseItemData())
        return;
    // With no deal the price text keeps its last value; RefreshButtons hides the purchase button
    // in that case. A price of 500 gives "500" followed by the sprite tag, which is left for the
    // text component to draw.
    if (const auto& deal = _model->HorseStoreProductConfigData(); deal && _txtPurchasePrice)
        _txtPurchasePrice->SetText(fmt::format("{0} <sprite=0>", deal->PriceData.Value));
    AppManagerContainer* managers = Managers();
    TrophyManager* trophies = managers ? managers->Trophy() : nullptr;
    // The count falls back to 0 without a trophy manager, and RefreshButtons reads that same 0 as
    // a reason to hide the trophy button.
    const int count = trophies ? trophies->GetHorsePurchaseTrophyCount(_model->HorseItemData()->Id) : 0;
    if (_txtReachTrophy)
        _txtReachTrophy->SetText(fmt::format("REACH TO <sprite=0> {0}", count));
}

void HorseItemView::RefreshButtons() {
    const auto horse = _model ? _model->HorseItemData() : nullptr;
    if (!horse)
        return;
    AppManagerContainer* managers = Managers();
    TrophyManager* trophies = managers ? managers->Trophy() : nullptr;
    const int count = trophies ? trophies->GetHorsePurchaseTrophyCount(horse->Id) : 0;
    const bool deal = _model->HorseStoreProductConfigData() != nullptr;
    if (_btnSelect)
        _btnSelect->gameObject().SetActive(true);
    // The purchase and trophy buttons need opposite values of AllowPurchase, so they never show
    // together. A horse that is not owned, may be bought and has no deal today shows neither,
    // leaving the select button.
    if (_btnPurchase)
        _btnPurchase->gameObject().SetActive(!horse->IsOwned && horse->AllowPurchase && deal);
    if (_btnReachTrophy)
        _btnReachTrophy->gameObject().SetActive(!horse->AllowPurchase && count > 0);
}

void HorseItemView::RefreshStateContainers() {
    if (!_model)
        return;
    // Everything is switched off first, so a card that changes state keeps no container from the
    // old one. Going from Selected to Normal, for example, turns off both containers and then
    // turns the unlocked one back on.
    for (auto& container : {_goSelectedContainer, _goUnlockedContainer, _goLockedContainer})
        if (container)
            container->SetActive(false);
    switch (_model->HorseItemState()) {
        case HorseItemState::Locked:
            if (_goLockedContainer)
                _goLockedContainer->SetActive(true);
            break;
        // Selected is drawn on top of the unlocked look, so it needs both containers.
        case HorseItemState::Selected:
            if (_goUnlockedContainer)
                _goUnlockedContainer->SetActive(true);
            if (_goSelectedContainer)
                _goSelectedContainer->SetActive(true);
            break;
        case HorseItemState::Normal:
            if (_goUnlockedContainer)
                _goUnlockedContainer->SetActive(true);
            break;
    }
}

void HorseItemView::RefreshRatingPlace() {
    if (!_model || !_horseRatingInfo)
        return;
    // The cast gives null when the transform is not a RectTransform, and PlaceIn then does
    // nothing.
    auto* badge = dynamic_cast<engine::RectTransform*>(&_horseRatingInfo->transform());
    // The one badge is shared by two places and moves with the state: a Locked card holds it in
    // the purchase place, the other states in the common one. The parent test skips the move when
    // the badge is already in the common place.
    if (_model->HorseItemState() == HorseItemState::Locked)
        PlaceIn(badge, _transformRatingInfoPurchase.get());
    else if (badge && badge->parent() != _transformRatingInfoCommon.get())
        PlaceIn(badge, _transformRatingInfoCommon.get());
    const auto& horse = _model->HorseItemData();
    // The lock follows AllowPurchase and not the card's state, so a Locked card whose horse may be
    // bought shows no lock.
    if (_goImgLock && horse)
        _goImgLock->SetActive(!horse->AllowPurchase);
}

void HorseItemView::OnAddEvents() {
    // Clears earlier listeners first, so that a repeated call does not leave two on one button and
    // open the popup twice for one tap.
    OnRemoveEvents();
    if (_btnSelect)
        _btnSelect->AddOnClickListener([this] { OnBtnSelectClicked(); });
    if (_btnReachTrophy)
        _btnReachTrophy->AddOnClickListener([this] { OnBtnReachTrophyClicked(); });
    if (_btnPurchase)
        _btnPurchase->AddOnClickListener([this] { OnBtnPurchaseClicked(); });
}

void HorseItemView::OnRemoveEvents() {
    for (auto& button : {_btnSelect, _btnReachTrophy, _btnPurchase})
        if (button)
            button->RemoveOnClickListener();
}

void HorseItemView::OnHorseConditionUpdated() {
    if (_horseStaminaInfoUI)
        _horseStaminaInfoUI->Refresh();
}

void HorseItemView::OpenDetail() {
    // The feedback comes before the checks, so a tap is answered even when no popup can open.
    LobbyServices::PlayButtonFeedback();
    AppManagerContainer* managers = Managers();
    PopupManager* popups = managers ? managers->Popup() : nullptr;
    const auto horse = _model ? _model->HorseItemData() : nullptr;
    if (!popups || !horse)
        return;
    // Needs no null test on managers, because popups could only be found through it.
    HorseManager* horses = managers->Horse();
    const auto active = horses ? horses->ActiveHorseData() : nullptr;
    // With no active horse this is false, and the popup treats the horse as not in use.
    const bool inUse = active && active->Id == horse->Id;
    popups->Show(PopupManager::CreatePopupConfigData(
        PopupName::HORSESELECTION_POPUP_NAME, framework::PopupType::Default,
        std::make_shared<HorseSelectionPopupRecord>(HorseSelectionPopupData(horse, inUse)), false));
}

void HorseItemView::OnBtnSelectClicked() {
    OpenDetail();
}

void HorseItemView::OnBtnReachTrophyClicked() {
    OpenDetail();
}

void HorseItemView::OnBtnPurchaseClicked() {
    LobbyServices::PlayButtonFeedback();
    AppManagerContainer* managers = Managers();
    StoreManager* store = managers ? managers->Store() : nullptr;
    // The deal is read at the moment of the tap, so the store gets the one the model holds now;
    // without a deal the tap only gives its feedback.
    if (store && _model && _model->HorseStoreProductConfigData())
        store->ShowPurchaseProductPopup(_model->HorseStoreProductConfigData());
}

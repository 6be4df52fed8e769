#include "presentation/lobby/hud/CurrencyHUDItemView.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/store/StoreManager.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/hud/HUDItemShake.h"
#include "services/assets/SpriteResourceProvider.h"

void CurrencyHUDItemView::SetWidgets(const Widgets& widgets) {
    _icon = widgets.Icon;
    _shine = widgets.Shine;
    _valueText = widgets.ValueText;
    _button = widgets.Button;
    _content = widgets.Content;
}

const std::string& CurrencyHUDItemView::ValueText() const {
    static const std::string none;
    return _valueText ? _valueText->Text() : none;
}

void CurrencyHUDItemView::SetValueText(int value) {
    if (_valueText)
        _valueText->SetText(std::to_string(value));
}

void CurrencyHUDItemView::OnShow() {
    if (!_model)
        return;
    auto sprite = engine::AssetSprites::Get(
        app::SpriteResourceProvider::GetCurrencyHUDItemSprite(_model->HUDItemData().Type));
    if (sprite) {
        if (_icon)
            _icon->SetSprite(sprite);
        if (_shine)
            _shine->SetSprite(sprite);
    }
    if (_shine)
        _shine->gameObject().SetActive(false);
    SetValueText(_model->HUDItemData().PreviousValue);
    if (_button)
        _button->AddOnClickListener([this] { OnClick(); });
    if (_model->Data->RefreshTextOnShow)
        RefreshValueText();
}

void CurrencyHUDItemView::OnHide() {
    if (_button)
        _button->RemoveOnClickListener();
    _count.Stop();
    HUDItemShake::Stop(_shake, _content.get(), _shine.get());
}

void CurrencyHUDItemView::RefreshValueText() {
    if (!_model)
        return;
    if (_content)
        engine::Tweens::Kill(_content.get());
    auto model = _model;
    const int target = model->HUDItemData().CurrentValue;
    _count.Start(this, model->HUDItemData().PreviousValue, target, [this, model](int value) {
        model->UpdatePreviousValue(value);
        SetValueText(value);
    });
}

void CurrencyHUDItemView::PlayHudItemShakeAnimation() {
    _shake = HUDItemShake::Play(_content.get(), _shine.get());
}

engine::Vec3 CurrencyHUDItemView::GetHudItemImagePosition() const {
    return _icon ? _icon->transform().position() : transform().position();
}

void CurrencyHUDItemView::OnClick() {
    LobbyServices::PlayButtonFeedback();
    if (!LobbyServices::IsLobbyScene())
        return;
    AppManagerContainer* managers = LobbyServices::Managers();
    if (PopupManager* popups = managers ? managers->Popup() : nullptr) {
        const bool boosterSelection = popups->IsPopupOpen(PopupName::BOOSTERSELECTION_POPUP_NAME);
        if (boosterSelection || popups->IsPopupOpen(PopupName::TROPHYPROGRESS_POPUP_NAME)) {
            popups->Hide(boosterSelection ? PopupName::BOOSTERSELECTION_POPUP_NAME
                                          : PopupName::TROPHYPROGRESS_POPUP_NAME);
            popups->HideAll();
        }
    }
    if (LobbyManager* lobby = LobbyServices::Lobby())
        lobby->ChangeLobbyMenu(LobbyMenu::Store);
    if (StoreManager* store = managers ? managers->Store() : nullptr)
        store->StoreSnapToRewardSection(RewardType::Currency);
}

#include "presentation/lobby/hud/TrophyHUDItemView.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/PopupType.h"
#include "framework/ui/ZButton.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/hud/HUDItemShake.h"

void TrophyHUDItemView::SetWidgets(const Widgets& widgets) {
    _icon = widgets.Icon;
    _shine = widgets.Shine;
    _valueText = widgets.ValueText;
    _button = widgets.Button;
    _content = widgets.Content;
}

const std::string& TrophyHUDItemView::ValueText() const {
    static const std::string none;
    return _valueText ? _valueText->Text() : none;
}

void TrophyHUDItemView::SetValueText(int value) {
    if (_valueText)
        _valueText->SetText(std::to_string(value));
}

void TrophyHUDItemView::OnShow() {
    if (!_model)
        return;
    // The icon keeps the template's sprite.
    if (_shine)
        _shine->gameObject().SetActive(false);
    SetValueText(_model->HUDItemData().PreviousValue);
    if (_button)
        _button->AddOnClickListener([this] { OnClick(); });
    if (_model->Data->RefreshTextOnShow)
        RefreshValueText();
}

void TrophyHUDItemView::OnHide() {
    if (_button)
        _button->RemoveOnClickListener();
    _count.Stop();
    HUDItemShake::Stop(_shake, _content.get(), _shine.get());
}

void TrophyHUDItemView::RefreshValueText() {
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

void TrophyHUDItemView::PlayHudItemShakeAnimation() {
    _shake = HUDItemShake::Play(_content.get(), _shine.get());
}

engine::Vec3 TrophyHUDItemView::GetHudItemImagePosition() const {
    return _icon ? _icon->transform().position() : transform().position();
}

void TrophyHUDItemView::OnClick() {
    LobbyServices::PlayButtonFeedback();
    AppManagerContainer* managers = LobbyServices::Managers();
    if (TrophyManager* trophies = managers ? managers->Trophy() : nullptr)
        trophies->ShowTrophyProgressPopup(framework::PopupType::Default, false, "1");
}

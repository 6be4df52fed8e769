/*
 * Draws the energy counter from the model's record and moves it when refreshed. Showing puts up
 * the last shown number with the bar already at the real value; refreshing starts two separate
 * animations, a count for the text and a tween for the bar, both towards the current value. Hiding
 * stops both, so neither goes on writing to a hidden item.
 */
#include "presentation/lobby/hud/EnergyHUDItemView.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/store/StoreManager.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/assets/SpriteResourceProvider.h"

void EnergyHUDItemView::SetWidgets(const Widgets& widgets) {
    _icon = widgets.Icon;
    _valueText = widgets.ValueText;
    _button = widgets.Button;
    _slider = widgets.Slider;
    _plusIcon = widgets.PlusIcon;
}

const std::string& EnergyHUDItemView::ValueText() const {
    static const std::string none;
    return _valueText ? _valueText->Text() : none;
}

bool EnergyHUDItemView::IsPlusIconShown() const {
    return _plusIcon && _plusIcon->activeSelf();
}

void EnergyHUDItemView::RefreshPlusIcon() {
    // The real value decides, not the number on screen: at 4 of 5 the plus shows, at 5 of 5 or 7
    // of 5 it is hidden. Without a configuration the maximum is 0, so a value of 0 hides it too.
    if (_plusIcon && _model)
        _plusIcon->SetActive(_model->HUDItemData().CurrentValue < _model->MaxValue());
}

void EnergyHUDItemView::OnShow() {
    if (!_model)
        return;
    if (_icon)
        if (auto sprite = engine::AssetSprites::Get(app::SpriteResourceProvider::GetEnergyHUDItemSprite()))
            _icon->SetSprite(sprite);
    const int max = _model->MaxValue();
    if (_valueText)
        _valueText->SetText(fmt::format("{0} / {1}", _model->HUDItemData().PreviousValue, max));
    if (_slider) {
        // The maximum goes in before the value, so the value is set against the new range.
        _slider->SetMaxValue(static_cast<float>(max));
        _slider->SetValueWithoutNotify(static_cast<float>(_model->HUDItemData().CurrentValue));
        _slider->UpdateVisuals();
    }
    RefreshPlusIcon();
    if (_button)
        _button->AddOnClickListener([this] { OnClick(); });
}

void EnergyHUDItemView::OnRefresh() {
    if (!_model)
        return;
    engine::Tweens::Kill(&transform());
    auto model = _model;
    const int max = model->MaxValue();
    const int target = model->HUDItemData().CurrentValue;
    // Each step writes the shown value back to the record, so a refresh in mid-count carries on
    // from the number on screen. If a count from 5 to 10 has reached 7 when the target becomes 12,
    // the next one runs from 7 to 12.
    _count.Start(this, model->HUDItemData().PreviousValue, target, [this, model, max](int value) {
        model->HUDItemData().UpdatePreviousValue(value);
        if (_valueText)
            _valueText->SetText(fmt::format("{0}/{1}", value, max));
    });
    if (_slider) {
        // A bar tween still running would write to the same slider as the new one, so it is ended
        // first, where it stands.
        if (_bar.IsActive())
            _bar.Kill();
        const float maxValue = _slider->maxValue();
        // The bar stops at its maximum while the number does not: with 12 energy and a maximum of
        // 10, the bar glides to 10 and the text counts to 12/10.
        const float to =
            static_cast<float>(target) > maxValue ? std::ceil(maxValue) : static_cast<float>(target);
        // The tween's callbacks hold their own reference to the slider and test it at each call,
        // so they depend neither on this view nor on the slider still being there.
        engine::Ref<engine::Slider> slider = _slider;
        _bar = engine::Tweens::To([slider] { return slider ? slider->value() : 0.0f; },
                                  [slider](float v) {
                                      if (slider) {
                                          slider->SetValueWithoutNotify(v);
                                          slider->UpdateVisuals();
                                      }
                                  },
                                  to, BarDuration)
                   .SetEase(engine::Ease::OutQuad)
                   .SetTarget(_slider.get());
    }
    RefreshPlusIcon();
}

void EnergyHUDItemView::OnHide() {
    if (_button)
        _button->RemoveOnClickListener();
    _count.Stop();
    if (_bar.IsActive())
        _bar.Kill();
}

void EnergyHUDItemView::OnClick() {
    LobbyServices::PlayButtonFeedback();
    if (!LobbyServices::IsLobbyScene())
        return;
    if (LobbyManager* lobby = LobbyServices::Lobby())
        lobby->ChangeLobbyMenu(LobbyMenu::Store);
    AppManagerContainer* managers = LobbyServices::Managers();
    if (StoreManager* store = managers ? managers->Store() : nullptr)
        store->StoreSnapToRewardSection(RewardType::Energy);
}

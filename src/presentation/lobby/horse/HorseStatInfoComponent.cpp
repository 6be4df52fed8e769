/*
 * Draws one statistic's name, number and bar from a stored record and answers taps on it.
 * SetWidgets and SetData come before Show, which draws the record and attaches the click listener;
 * Hide detaches the listener and drops the record. A tap reads the same record to choose its
 * tool-tip. Widgets and managers are tested before use, so an absent one just leaves out its part.
 */
#include "presentation/lobby/horse/HorseStatInfoComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tooltip/ToolTipManager.h"
#include "services/ServiceContainer.h"
#include "services/haptics/HapticService.h"

void HorseStatInfoComponent::SetWidgets(const Widgets& widgets) {
    _btnStat = widgets.Stat;
    _sliderProgress = widgets.Progress;
    _txtStatName = widgets.StatName;
    _txtStatValue = widgets.StatValue;
    _transformStatToolTipInfoPoint = widgets.ToolTipPoint;
}

// The switch has no default, which lets a compiler warn when a new statistic is not handled here.
const char* HorseStatInfoComponent::StatName(HorseStatType type) {
    switch (type) {
        case HorseStatType::Speed:
            return "Speed";
        case HorseStatType::Acceleration:
            return "Acceleration";
        case HorseStatType::Durability:
            return "Durability";
    }
    return "";
}

void HorseStatInfoComponent::DrawTexts() {
    if (!_data)
        return;
    if (_txtStatName)
        _txtStatName->SetText(StatName(_data->HorseStatType));
    if (_txtStatValue)
        _txtStatValue->SetText(std::to_string(_data->HorseStatValue));
    if (_sliderProgress) {
        // The maximum is set before the value, so that a value of 60 is measured against 100. The
        // value goes in without a notification, since this is a redraw and not a change by the
        // player, and the visuals are then updated by hand.
        _sliderProgress->SetMaxValue(100);
        _sliderProgress->SetValueWithoutNotify(static_cast<float>(_data->HorseStatValue));
        _sliderProgress->UpdateVisuals();
    }
}

void HorseStatInfoComponent::Show() {
    gameObject().SetActive(true);
    DrawTexts();
    if (_btnStat)
        _btnStat->AddOnClickListener([this] { OnBtnStatClicked(); });
}

void HorseStatInfoComponent::Hide() {
    if (_btnStat)
        _btnStat->RemoveOnClickListener();
    _data.reset();
}

// The haptic plays on each tap, even when there is no record and so no tool-tip follows.
void HorseStatInfoComponent::OnBtnStatClicked() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (app::HapticService* haptic = services ? services->Haptic() : nullptr)
        haptic->PlayHaptic(app::HapticPreset::SoftImpact);
    if (!_data)
        return;
    // Whatever is neither Speed nor Acceleration gets the Durability text, so a new statistic
    // needs its own branch here.
    const InfoToolTipType type = _data->HorseStatType == HorseStatType::Speed ? InfoToolTipType::Speed
                                 : _data->HorseStatType == HorseStatType::Acceleration
                                     ? InfoToolTipType::Acceleration
                                     : InfoToolTipType::Durability;
    AppManagerContainer* managers = AppManagerContainer::Instance();
    ToolTipManager* tips = managers ? managers->ToolTip() : nullptr;
    engine::RectTransform* point = _transformStatToolTipInfoPoint.get();
    if (tips && point)
        tips->ShowInfoToolTip(PresentationConfig::GetInfoToolTipText(type), point->position(),
                              point->pivot());
}

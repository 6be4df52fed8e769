/*
 * Turns a stamina value into the look of a row of bars: how many count as reached, which objects
 * are on, and what colours they get. Show sets the whole state up; afterwards UpdateStamina
 * follows a new value and HorseStatusUpdated recolours. The reached count is cached in
 * _activeBarCount, which both the colouring and the switching read.
 */
#include "presentation/common/widgets/HorseStaminaInfoUI.h"

#include "data/config/horse/HorseCalculator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/ColorProvider.h"

namespace {

constexpr const char* kFillFrameColor = "#6C5A4B";
constexpr const char* kHideFrameColor = "#000000";
constexpr const char* kTransparent = "#FFFFFF00";

// A missing renderer or a text that is no colour leaves things as they were.
void Paint(engine::SpriteRenderer* renderer, const std::string& hex) {
    engine::Color c;
    if (renderer && engine::Color::TryParseHex(hex, c))
        renderer->SetColor(c);
}

}  // namespace

HorseStaminaInfoUI::HorseStaminaInfoUI(HorseStaminaInfoUIData data, std::vector<Bar> bars,
                                       engine::GameObject* fillBackground, engine::GameObject* hideBackground)
    : _data(data), _bars(std::move(bars)), _fillBackground(fillBackground), _hideBackground(hideBackground) {}

// The count must be set before the colours, since the Fill look compares bar indexes with it.
void HorseStaminaInfoUI::Show() {
    _activeBarCount = -1;
    _reversed = _data.HorseStaminaInfoUIType == HorseStaminaInfoUIType::Hide;
    _activeBarCount = PresentationConfig::GetHorseStaminaVisualBarCount(_data.Stamina);
    RefreshStaminaBarColors();
    SetBars();
}

void HorseStaminaInfoUI::Refresh() {
    RefreshStaminaBarColors();
    RefreshStaminaBars();
}

void HorseStaminaInfoUI::UpdateStamina(float stamina) {
    _data.UpdateStamina(stamina);
    RefreshStaminaBars();
}

void HorseStaminaInfoUI::RefreshStaminaBarColors() {
    const std::string form = app::ColorProvider::GetHorseConditionBarStatusColorHex(
        HorseCalculator::CalculateHorseStatus(_data.Stamina));
    // With 3 bars reached, Fill gives bars 0 to 2 the form colour and makes 3 to 6 transparent.
    // Hide can colour all seven, because SetBars switches the unreached ones off.
    for (int i = 0; i < BarCount; ++i) {
        if (_data.HorseStaminaInfoUIType == HorseStaminaInfoUIType::Fill) {
            _fillColors[i] = i < _activeBarCount ? form : kTransparent;
            _frameColors[i] = kFillFrameColor;
        } else {
            _fillColors[i] = form;
            _frameColors[i] = kHideFrameColor;
        }
        // Fewer than BarCount bars may be supplied; the stored colours are still complete for the
        // getters.
        if (i < static_cast<int>(_bars.size())) {
            Paint(_bars[i].fill, _fillColors[i]);
            Paint(_bars[i].frame, _frameColors[i]);
        }
    }
}

void HorseStaminaInfoUI::RefreshStaminaBars() {
    const int count = PresentationConfig::GetHorseStaminaVisualBarCount(_data.Stamina);
    // Stamina that moves within the same band changes no objects.
    if (count == _activeBarCount)
        return;
    _activeBarCount = count;
    SetBars();
}

void HorseStaminaInfoUI::SetBars() {
    for (int i = 0; i < BarCount; ++i) {
        // With 3 bars reached, Hide switches on 0 to 2 only, while Fill keeps the full row on.
        _barActive[i] = _data.HorseStaminaInfoUIType == HorseStaminaInfoUIType::Fill || i < _activeBarCount;
        if (i < static_cast<int>(_bars.size()) && _bars[i].object)
            _bars[i].object->SetActive(_barActive[i]);
    }
}

void HorseStaminaInfoUI::SetBackgroundVisibility(bool isActive) {
    if (_hideBackground)
        _hideBackground->SetActive(isActive);
    if (!isActive)
        return;
    // When shown, the type picks one of the two backgrounds and switches the other off.
    const bool hide = _data.HorseStaminaInfoUIType == HorseStaminaInfoUIType::Hide;
    if (_hideBackground)
        _hideBackground->SetActive(hide);
    if (_fillBackground)
        _fillBackground->SetActive(!hide);
}

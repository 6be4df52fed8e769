/*
 * Shows a horse condition as an icon and a row of lit bars. Show switches the widget on, sets the
 * icon and draws the bars; a refresh redraws just the bars, so a record with another kind of
 * condition needs Show again. Both read the record given through SetData.
 */
#include "presentation/lobby/horse/HorseInfoConditionItemUI.h"

#include "data/config/horse/HorseCalculator.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

void HorseInfoConditionItemUI::SetWidgets(engine::Image* conditionType, std::vector<engine::Image*> bars) {
    _imgConditionType = conditionType;
    _imgConditionList.clear();
    for (engine::Image* bar : bars)
        _imgConditionList.emplace_back(bar);
}

void HorseInfoConditionItemUI::Show() {
    gameObject().SetActive(true);
    if (_data && _data->HorseConditionData && _imgConditionType)
        _imgConditionType->SetSprite(engine::AssetSprites::Get(
            app::SpriteResourceProvider::GetHorseConditionIcon(_data->HorseConditionData->Condition)));
    RefreshBars();
}

void HorseInfoConditionItemUI::RefreshBars() {
    // Putting out the whole row first lets the count shrink, and leaves no bar lit when there is
    // no condition.
    for (auto& bar : _imgConditionList)
        if (bar)
            bar->gameObject().SetActive(false);
    if (!_data || !_data->HorseConditionData)
        return;
    const ::HorseConditionData& condition = *_data->HorseConditionData;
    engine::Color colour = engine::Color::White();
    // A colour that cannot be parsed falls back to white, set again in case the failed parse wrote
    // to it.
    if (!engine::Color::TryParseHex(app::ColorProvider::GetHorseConditionBarStatusColorHex(
                                        HorseCalculator::CalculateHorseStatus(condition)),
                                    colour))
        colour = engine::Color::White();
    const int count = PresentationConfig::GetHorseStaminaVisualBarCount(static_cast<float>(condition.Value));
    // Stops at the shorter of count and list, so a count of seven with five widgets lights five.
    for (int i = 0; i < count && i < static_cast<int>(_imgConditionList.size()); ++i)
        if (engine::Image* bar = _imgConditionList[static_cast<std::size_t>(i)].get()) {
            bar->SetColor(colour);
            bar->gameObject().SetActive(true);
        }
}

int HorseInfoConditionItemUI::ActiveBarCount() const {
    int count = 0;
    // Reads the bar's own flag, so lit bars count even under a hidden parent.
    for (const auto& bar : _imgConditionList)
        if (bar && bar->gameObject().activeSelf())
            ++count;
    return count;
}

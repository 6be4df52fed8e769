/*
 * Draws a horse's condition as a row of bars, with the stamina setting how many are on and the
 * horse's status setting their colour. Showing, refreshing and Init all run the same full redraw,
 * so it can be repeated at will.
 */
#include "presentation/game/overlays/MatchmakingHorseInfoConditionItemUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/ColorProvider.h"

void MatchmakingHorseInfoConditionItemUI::SetBars(std::vector<engine::Image*> images,
                                                  std::vector<engine::GameObject*> objects) {
    _barImages.assign(images.begin(), images.end());
    _barObjects.assign(objects.begin(), objects.end());
}

int MatchmakingHorseInfoConditionItemUI::VisibleBarCount() const {
    return static_cast<int>(std::count_if(_barObjects.begin(), _barObjects.end(),
                                          [](const auto& bar) { return bar && bar->activeSelf(); }));
}

void MatchmakingHorseInfoConditionItemUI::Draw() {
    // Without data the bars stay as they were.
    const auto& data = Data();
    if (!data)
        return;
    // A form colour that does not read gives white bars.
    engine::Color color = engine::Color::White();
    if (!engine::Color::TryParseHex(
            app::ColorProvider::GetHorseConditionBarStatusColorHex(data->HorseStatusType), color))
        color = engine::Color::White();
    // A card drawn with fewer bars than the bands know shows as many as it has.
    const int count = std::min(PresentationConfig::GetHorseStaminaVisualBarCount(data->Stamina),
                               static_cast<int>(std::min(_barObjects.size(), _barImages.size())));
    // All bars go off first, so a drop in stamina leaves none on from the previous draw.
    for (auto& bar : _barObjects)
        if (bar)
            bar->SetActive(false);
    for (int i = 0; i < count; ++i) {
        // Only the colour changes; the image keeps its own alpha.
        if (engine::Image* image = _barImages[i].get())
            image->SetColor({color.r, color.g, color.b, image->color().a});
        if (engine::GameObject* bar = _barObjects[i].get())
            bar->SetActive(true);
    }
}

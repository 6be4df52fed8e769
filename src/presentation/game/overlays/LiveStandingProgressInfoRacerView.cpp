/*
 * Draws a racer's marker from its model: which picture is on, where it sits on the bar, its sprite
 * and colour, and its place among its siblings. Showing runs all four steps, while later changes
 * call the single refreshes. Sibling order decides what is drawn on top, with the player last and
 * computer racers below by standing.
 */
#include "presentation/game/overlays/LiveStandingProgressInfoRacerView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

void LiveStandingProgressInfoRacerView::SetParts(engine::Slider* slider, engine::Image* playerRacer,
                                                 engine::Image* aiRacer) {
    _sliderProgress = slider;
    _imgPlayerRacer = playerRacer;
    _imgAIRacer = aiRacer;
}

void LiveStandingProgressInfoRacerView::OnShow() {
    InitContainers();
    RefreshSliderProgress();
    RefreshImages();
    RefreshTransform();
}

void LiveStandingProgressInfoRacerView::InitContainers() {
    const GameplayRacerDataPtr racer = _model ? _model->RacerData() : nullptr;
    if (!racer)
        return;
    const bool isPlayer = racer->RacerType == RacerType::Player;
    // The player takes the last place in the field: with 8 racers that is index 7.
    if (isPlayer && _model->RaceData())
        transform().SetSiblingIndex(static_cast<int>(_model->RaceData()->RacerDataList.size()) - 1);
    if (auto* player = _imgPlayerRacer.get())
        player->gameObject().SetActive(isPlayer);
    if (auto* ai = _imgAIRacer.get())
        ai->gameObject().SetActive(racer->RacerType == RacerType::AI);
}

void LiveStandingProgressInfoRacerView::RefreshSliderProgress() {
    engine::Slider* slider = _sliderProgress.get();
    if (!slider || !_model || !slider->handleRect)
        return;
    const engine::Vec2 at = _model->SliderHandleRectPosition();
    // The handle is placed directly at the measured world position, not through the slider's
    // value.
    slider->handleRect->SetPosition({at.x, at.y, 0});
}

void LiveStandingProgressInfoRacerView::RefreshImages() {
    const GameplayRacerDataPtr racer = _model ? _model->RacerData() : nullptr;
    if (!racer || !_model->RaceData())
        return;
    const int count = static_cast<int>(_model->RaceData()->RacerDataList.size());
    const bool few = count < 4;
    // Everyone counts as safe unless an elimination round with a configuration says otherwise.
    // With 3 qualifying, standing 3 is safe and standing 4 is not.
    bool safe = true;
    if (const auto& round = _model->RoundData(); round && round->RoundType == RoundType::Elimination)
        if (const auto config = round->GetConfigData<EliminationRoundConfigData>())
            safe = racer->Standing <= config->QualifiedRacerCount;
    if (racer->RacerType == RacerType::AI) {
        if (engine::Image* ai = _imgAIRacer.get()) {
            ai->SetSprite(engine::AssetSprites::Get(
                app::SpriteResourceProvider::GetAIRacerInfoSprite(racer->Standing, few)));
            // In a field of fewer than four the colour is the safe one whatever the elimination
            // line says.
            framework::ZExtensions::SetColor(*ai,
                                             app::ColorProvider::GetAIRacerProgressInfoColor(safe || few));
        }
    } else if (engine::Image* player = _imgPlayerRacer.get()) {
        player->SetSprite(engine::AssetSprites::Get(
            app::SpriteResourceProvider::GetPlayerRacerInfoSprite(racer->Standing, safe, few)));
    }
}

void LiveStandingProgressInfoRacerView::RefreshTransform() {
    const GameplayRacerDataPtr racer = _model ? _model->RacerData() : nullptr;
    if (!racer || racer->RacerType == RacerType::Player || !_model->RaceData())
        return;
    // Index 0 is drawn lowest and the top index is left to the player. In a field of 4, standing 4
    // gives 0, standing 2 gives 2, and standing 1 gives 3, clamped to 2. Below two racers the
    // upper bound would be negative, which std::clamp does not allow.
    const int count = static_cast<int>(_model->RaceData()->RacerDataList.size());
    // A field of one has no computer racer to order.
    const int index = count < 2 ? 0 : std::clamp(count - racer->Standing, 0, count - 2);
    transform().SetSiblingIndex(index);
}

void LiveStandingProgressInfoRacerView::OrderSiblings(
    const std::vector<LiveStandingProgressInfoRacerView*>& markers) {
    std::vector<LiveStandingProgressInfoRacerView*> computers;
    std::vector<LiveStandingProgressInfoRacerView*> players;
    for (LiveStandingProgressInfoRacerView* marker : markers) {
        const GameplayRacerDataPtr racer = marker && marker->_model ? marker->_model->RacerData() : nullptr;
        if (!racer)
            continue;
        (racer->RacerType == RacerType::Player ? players : computers).push_back(marker);
    }
    // The worst standing is placed first because two racers can share an index. With the player
    // third of 4 and already last, standings 1 and 2 both ask for index 2; the leader, placed
    // later, takes it and moves the other down to 1.
    std::stable_sort(computers.begin(), computers.end(), [](auto* a, auto* b) {
        return a->_model->RacerData()->Standing > b->_model->RacerData()->Standing;
    });
    for (LiveStandingProgressInfoRacerView* marker : computers)
        marker->RefreshTransform();
    for (LiveStandingProgressInfoRacerView* marker : players)
        marker->transform().SetAsLastSibling();
}

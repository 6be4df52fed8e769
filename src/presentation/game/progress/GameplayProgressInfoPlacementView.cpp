/*
 * Writes the racer's standing as an ordinal and, in Elimination rounds, picks the background
 * sprite and arrow colour from the qualifying count. Showing the panel and a standing change both
 * go through RefreshPlacement, so a racer who crosses the line changes text and colours together.
 */
#include "presentation/game/progress/GameplayProgressInfoPlacementView.h"

#include <fmt/format.h>

#include "engine/render/AssetSprites.h"
#include "framework/core/ZExtensions.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

void GameplayProgressInfoPlacementView::SetParts(engine::Image* background, engine::Image* arrow,
                                                 framework::BorderedTextUIComponent* text) {
    _background = background;
    _arrow = arrow;
    _text = text;
}

void GameplayProgressInfoPlacementView::RefreshPlacement() {
    if (!_model || !_model->Data || !_model->Data->RacerData)
        return;
    const GameplayProgressInfoSimplePanelModelData& data = *_model->Data;
    const int standing = data.RacerData->Standing;
    // Cleared first, so that a refresh outside Elimination leaves both strings empty.
    _look.clear();
    _arrowHex.clear();
    const auto& round = data.RoundData;
    if (round && round->RoundType == RoundType::Elimination) {
        const auto config = round->GetConfigData<EliminationRoundConfigData>();
        // The last qualifying place is still inside: with 4 qualifying, standing 4 is safe and 5
        // is not. A missing config counts as unsafe.
        const bool safe = config && config->QualifiedRacerCount >= standing;
        _look = safe ? "safe" : "unsafe";
        _arrowHex = app::ColorProvider::GetPlacementArrowColor(safe);
        // If no sprite is found the background keeps the one it has, while the arrow is still
        // coloured.
        if (engine::Image* background = _background.get())
            if (auto sprite = engine::AssetSprites::Get(
                    app::SpriteResourceProvider::GetPlacementBackgroundSprite(safe)))
                background->SetSprite(std::move(sprite));
        if (engine::Image* arrow = _arrow.get())
            framework::ZExtensions::SetColor(*arrow, _arrowHex);
    }
    if (_text)
        _text->SetText(fmt::format("{0}{1}", standing, PresentationConfig::GetStandingSuffix(standing)));
}

void GameplayProgressInfoPlacementView::OnAddEvents() {
    // Dropping the earlier subscription first keeps a repeated call from refreshing twice per
    // change.
    OnRemoveEvents();
    if (!_model || !_model->Data || !_model->Data->RacerData)
        return;
    _subscribed = _model->Data->RacerData;
    _token = _subscribed->RacerStandingChangedEvent.Add(
        [this](GameplayRacerData*, const framework::ZEventArgs&) { RefreshPlacement(); });
}

void GameplayProgressInfoPlacementView::OnRemoveEvents() {
    // Removal goes through the stored record, since the model may hold another by now.
    if (_subscribed)
        _subscribed->RacerStandingChangedEvent.Remove(_token);
    _subscribed.reset();
    _token = {};
}

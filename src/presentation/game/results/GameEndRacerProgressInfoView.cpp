/*
 * Turns a racer's distance into a slider value from 0 to 1, moves the markers with it, and keeps
 * the sliders' draw order in step with the standings. The value can be set at every step, while
 * sprites and order are redone on a refresh or when the standing differs from the one last drawn.
 */
#include "presentation/game/results/GameEndRacerProgressInfoView.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/RectTransform.h"
#include "services/assets/SpriteResourceProvider.h"

void GameEndRacerProgressInfoView::OnShow() {
    SetValue(0);
    RefreshImages();
    InitTransform();
}

void GameEndRacerProgressInfoView::OnRefresh() {
    RefreshImages();
    RefreshTransform();
}

void GameEndRacerProgressInfoView::SetValue(float value) {
    // A racer past the line stays at the end: 1050 of 1000 gives 1.05, which is held at 1.
    _value = std::clamp(value, 0.0f, 1.0f);
    if (_parts.slider)
        _parts.slider->SetValue(_value);
    if (engine::RectTransform* track = _parts.markerTrack) {
        for (engine::Image* marker : {_parts.playerRacerInfo, _parts.aiRacerInfo}) {
            auto* rt = marker ? dynamic_cast<engine::RectTransform*>(&marker->transform()) : nullptr;
            if (!rt)
                continue;
            const float width = track->rect().width;
            // The offset runs from minus half the track's width to plus half. On a track 200 wide,
            // a value of 0.25 gives -50 and 1 gives 100. The marker's height is kept.
            rt->SetAnchoredPosition({(_value - 0.5f) * width, rt->anchoredPosition().y});
        }
    }
}

void GameEndRacerProgressInfoView::UpdateSliderProgressValue() {
    const GameplayRacerDataPtr racer = _model ? _model->RacerData() : nullptr;
    if (!racer)
        return;
    const int distance = _model->RaceDistance();
    // A race of no length is run as soon as it starts.
    if (distance <= 0) {
        engine::Console::Warning("GameEndRacerProgressInfoView: the race has no distance");
        SetValue(1);
        return;
    }
    SetValue(racer->TotalDistanceTravelled / static_cast<float>(distance));
}

void GameEndRacerProgressInfoView::UpdateRacerProgressInfoStanding() {
    const GameplayRacerDataPtr racer = _model ? _model->RacerData() : nullptr;
    // PreviousStanding starts at 0, so the first call with a real standing always draws.
    if (!racer || racer->Standing == _model->PreviousStanding())
        return;
    _model->UpdatePreviousStanding(racer->Standing);
    RefreshTransform();
    RefreshImages();
}

void GameEndRacerProgressInfoView::RefreshImages() {
    const GameplayRacerDataPtr racer = _model ? _model->RacerData() : nullptr;
    if (!racer)
        return;
    const bool isPlayer = racer->RacerType == RacerType::Player;
    const bool isAI = racer->RacerType == RacerType::AI;
    const bool lastThree = _model->RacerCount() < 4;
    if (engine::Image* player = _parts.playerRacerInfo) {
        // Each marker is switched by the racer's type, so re-pointing the slider from an AI racer
        // to the player swaps the markers as well.
        player->gameObject().SetActive(isPlayer);
        if (isPlayer)
            player->SetSprite(engine::AssetSprites::Get(
                app::SpriteResourceProvider::GetPlayerRacerInfoSprite(racer->Standing, true, lastThree)));
    }
    if (engine::Image* ai = _parts.aiRacerInfo) {
        ai->gameObject().SetActive(isAI);
        if (isAI)
            ai->SetSprite(engine::AssetSprites::Get(
                app::SpriteResourceProvider::GetAIRacerInfoSprite(racer->Standing, lastThree)));
    }
}

void GameEndRacerProgressInfoView::InitTransform() {
    const GameplayRacerDataPtr racer = _model ? _model->RacerData() : nullptr;
    // Done once on showing. RefreshTransform skips the player, whose slider is meant to keep the
    // last place.
    if (racer && racer->RacerType == RacerType::Player)
        transform().SetAsLastSibling();
}

void GameEndRacerProgressInfoView::RefreshTransform() {
    const GameplayRacerDataPtr racer = _model ? _model->RacerData() : nullptr;
    if (!racer || racer->RacerType != RacerType::AI)
        return;
    // Worse standings come first. With 6 racers, standing 6 gets index 0 and standing 3 gets index
    // 3; standing 1 would get 5 but is capped at 4, which leaves the last place to the player.
    const int count = _model->RacerCount();
    // With fewer than two racers there is no order to keep.
    const int index = std::clamp(count - racer->Standing, 0, std::max(0, count - 2));
    transform().SetSiblingIndex(index);
}

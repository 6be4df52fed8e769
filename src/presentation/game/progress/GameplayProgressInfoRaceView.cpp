/*
 * Makes a marker for each racer of the current race on every show, then moves the markers from the
 * distances run and layers them by standing. Two signals drive it afterwards: a movement step of
 * the followed race refreshes positions, and a marker's standing callback refreshes layers. The
 * race subscription can be moved to a new race while the panel stays visible.
 */
#include "presentation/game/progress/GameplayProgressInfoRaceView.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void GameplayProgressInfoRaceView::SetParts(engine::RectTransform* markerContainer,
                                            MarkerFactory makeMarker) {
    _container = markerContainer;
    _makeMarker = std::move(makeMarker);
}

float GameplayProgressInfoRaceView::TrackPosition(float distance, float raceDistance) const {
    const float width = _container ? _container->rect().width : 0.0f;
    // The track is centred on x = 0: with a width of 200, a racer at 50 of 200 has a share of 0.25
    // and lands at -100 + 50 = -50. Without a container the width is 0 and so is the result.
    const float share = raceDistance > 0 ? std::clamp(distance / raceDistance, 0.0f, 1.0f) : 0.0f;
    return -width / 2 + share * width;
}

// Detached first, so the new markers' places among the children are right in this very frame.
void GameplayProgressInfoRaceView::ClearMarkers() {
    for (auto& marker : _markers)
        if (GameplayProgressInfoRacerView* alive = marker.get()) {
            // Unsubscribed before it is destroyed, so the old marker is no longer following its
            // racer when the new ones are made.
            alive->Unsubscribe();
            alive->transform().SetParent(nullptr, false);
            engine::GameObject::Destroy(&alive->gameObject());
        }
    _markers.clear();
}

void GameplayProgressInfoRaceView::InitContent() {
    ClearMarkers();
    if (!_model || !_model->Data || !_model->Data->Derby || !_makeMarker || !_container)
        return;
    const auto race = _model->Data->Derby->CurrentRaceData();
    if (!race)
        return;
    const auto& round = _model->Data->RoundData;
    // Stays 0 outside Elimination rounds or without a config, and is handed to the markers as
    // such.
    int qualified = 0;
    if (round && round->RoundType == RoundType::Elimination)
        if (const auto config = round->GetConfigData<EliminationRoundConfigData>())
            qualified = config->QualifiedRacerCount;
    // Counts the racers in the race, not the markers made, so a null from the factory doesn't
    // change it.
    const int count = static_cast<int>(race->RacerDataList.size());
    for (const auto& racer : race->RacerDataList) {
        GameplayProgressInfoRacerView* marker = _makeMarker(_container.get());
        if (!marker)
            continue;
        marker->SetRacer(racer, count, qualified);
        marker->SetOnStandingChanged([this] { RefreshLayers(); });
        _markers.emplace_back(marker);
    }
    RefreshPositions();
    for (auto& marker : _markers)
        if (GameplayProgressInfoRacerView* alive = marker.get())
            alive->Init();
    RefreshLayers();
}

// By rank among the AI racers rather than by standing alone, so two racers never ask for one place
// and the order holds whatever the order of the updates.
void GameplayProgressInfoRaceView::RefreshLayers() {
    std::vector<GameplayProgressInfoRacerView*> ai;
    GameplayProgressInfoRacerView* player = nullptr;
    for (auto& marker : _markers)
        if (GameplayProgressInfoRacerView* alive = marker.get(); alive && alive->Racer()) {
            if (alive->Racer()->RacerType == RacerType::Player)
                player = alive;
            else
                ai.push_back(alive);
        }
    // Descending, as a higher sibling index lies on top: AI standings 2, 5 and 3 are ordered 5, 3,
    // 2 and take indices 0, 1 and 2. Equal standings, possible while updates are still arriving,
    // keep their marker order.
    std::stable_sort(ai.begin(), ai.end(), [](const auto* a, const auto* b) {
        return a->Racer()->Standing > b->Racer()->Standing;
    });
    for (std::size_t i = 0; i < ai.size(); ++i)
        ai[i]->transform().SetSiblingIndex(static_cast<int>(i));
    // Moved last, after the AI indices are set, so none of those moves can put a dot above the
    // player.
    if (player)
        player->transform().SetAsLastSibling();
}

void GameplayProgressInfoRaceView::RefreshPositions() {
    const auto race =
        _model && _model->Data && _model->Data->Derby ? _model->Data->Derby->CurrentRaceData() : nullptr;
    if (!race)
        return;
    // The length is read from the current race on every call, so it must be the race these racers'
    // distances belong to.
    const auto distance = static_cast<float>(race->RaceDistance);
    for (auto& marker : _markers)
        if (GameplayProgressInfoRacerView* alive = marker.get(); alive && alive->Racer())
            alive->RefreshSliderProgress(TrackPosition(alive->Racer()->TotalDistanceTravelled, distance));
}

void GameplayProgressInfoRaceView::FollowCurrentRace() {
    // Needed because this also runs outside OnAddEvents, when the controller reports a race
    // change; without it the old race would keep moving the markers. With no current race, nothing
    // is followed.
    OnRemoveEvents();
    const auto race =
        _model && _model->Data && _model->Data->Derby ? _model->Data->Derby->CurrentRaceData() : nullptr;
    if (!race)
        return;
    _race = race;
    _token = race->RacerMovementsCalculatedEvent.Add(
        [this](GameplayRaceData*, const ::RacerMovementsCalculatedEvent&) { RefreshPositions(); });
}

// The markers stay in the list, unsubscribed, until the next InitContent replaces them.
void GameplayProgressInfoRaceView::OnHide() {
    for (auto& marker : _markers)
        if (GameplayProgressInfoRacerView* alive = marker.get())
            alive->Unsubscribe();
}

void GameplayProgressInfoRaceView::OnAddEvents() {
    FollowCurrentRace();
}

void GameplayProgressInfoRaceView::OnRemoveEvents() {
    if (_race)
        _race->RacerMovementsCalculatedEvent.Remove(_token);
    _race.reset();
    _token = {};
}

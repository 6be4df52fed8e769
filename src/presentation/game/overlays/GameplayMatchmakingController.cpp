/*
 * Builds a card for each racer of the current race, then times their arrival and the start of
 * play. OnInit creates the cards, and OnAddEvents listens to the derby's state; the change to
 * matchmaking hands the AI racers' cards to a coroutine on a shared host. That routine holds raw
 * card pointers and a weak token, and OnDeInit drops the token before it destroys the cards, so
 * the routine ends at its next wake-up without touching them.
 */
#include "presentation/game/overlays/GameplayMatchmakingController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "game/mode/manager/NormalModeManager.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/MainKey.h"

namespace {

// Runs on the persistent host: it survives the screen's hiding and the curtain, and stops early only
// when the line-up is gone (a derby left during matchmaking).
engine::Routine RacerArrivals(std::vector<MatchmakingRacerController*> cards, float step,
                              std::weak_ptr<const bool> alive) {
    // The card list was passed by value and lives in the coroutine's frame, so it stays valid
    // across the waits.
    for (MatchmakingRacerController* card : cards) {
        co_await engine::WaitForSeconds{step};
        // Checked after each wait and before the card is used, because the cards may have been
        // destroyed in the meantime.
        if (alive.expired())
            co_return;
        card->ActivateRacer();
    }
    co_await engine::WaitForSeconds{GameplayMatchmakingController::StartDelayAfterLastRacer};
    if (alive.expired())
        co_return;
    // The manager is looked up only now, after the waits, so no pointer to it is held while time
    // passes.
    if (NormalModeManager* manager = GameSceneContext::Current().NormalMode())
        manager->InitiateGameplayState();
}

}  // namespace

// Falls back to Day when there is no derby or no config.
EnvironmentType GameplayMatchmakingModel::Environment() const {
    const auto& data = Data->NormalModeData;
    return data && data->DerbyConfigData ? data->DerbyConfigData->EnvironmentType : EnvironmentType::Day;
}

void GameplayMatchmakingController::OnInit() {
    GameplayNormalModeRaceDataPtr race = _model ? _model->RaceData() : nullptr;
    if (!race || !View())
        return;
    // Sorting works on a copy, so the race's own list keeps its order; the stable sort leaves
    // racers with equal box positions in that order too.
    std::vector<GameplayRacerDataPtr> racers = race->RacerDataList;
    std::stable_sort(racers.begin(), racers.end(),
                     [](const GameplayRacerDataPtr& a, const GameplayRacerDataPtr& b) {
                         return a->StartingBoxPosition < b->StartingBoxPosition;
                     });
    const int total = static_cast<int>(racers.size());
    for (const GameplayRacerDataPtr& racer : racers) {
        auto* view = ViewFactory::Instantiate<MatchmakingRacerView>(
            MatchmakingRacerView::TemplateName, app::MainKey::Game, View()->TransformRacerContainer());
        // A card whose view cannot be created is left out, yet the total given to the others still
        // counts its racer.
        if (!view)
            continue;
        _racerControllers.push_back(ViewFactory::Controller<MatchmakingRacerController>(
            std::make_shared<MatchmakingRacerModelData>(racer, total), view));
    }
}

void GameplayMatchmakingController::OnDeInit() {
    // Must come first: the arrival routine may still be waiting with pointers to the cards
    // destroyed below.
    _alive.reset();
    for (auto& card : _racerControllers)
        card->DeInit();
    _racerControllers.clear();
    if (View())
        if (engine::Transform* container = View()->TransformRacerContainer())
            framework::ZExtensions::Clear(*container);
}

void GameplayMatchmakingController::OnShow() {
    for (auto& card : _racerControllers)
        card->Show();
}

void GameplayMatchmakingController::OnHide() {
    for (auto& card : _racerControllers)
        card->Hide();
}

void GameplayMatchmakingController::OnAddEvents() {
    // Removing first keeps a repeated call from subscribing twice, and also lets go of an earlier
    // state holder.
    OnRemoveEvents();
    // The holder is remembered so that removal reaches the same object, even if the model gives
    // another one later.
    _subscribedState = _model ? _model->GameStateData() : nullptr;
    if (_subscribedState)
        _subscribedState->NormalModeStateChangedEvent.Add(
            this, &GameplayMatchmakingController::OnNormalModeStateChanged);
}

void GameplayMatchmakingController::OnRemoveEvents() {
    if (_subscribedState)
        _subscribedState->NormalModeStateChangedEvent.Remove(
            this, &GameplayMatchmakingController::OnNormalModeStateChanged);
    _subscribedState.reset();
}

void GameplayMatchmakingController::OnNormalModeStateChanged(GameStateData*,
                                                             const GameStateChangedEventArgs& args) {
    if (args.State == GameState::Matchmaking)
        StartRacerArrivals();
}

void GameplayMatchmakingController::StartRacerArrivals() {
    std::vector<MatchmakingRacerController*> cards;
    // The player's card is skipped, so it takes no share of the arrival time.
    for (auto& card : _racerControllers)
        if (card->Model() && card->Model()->GameplayRacerData()->RacerType == RacerType::AI)
            cards.push_back(card.get());
    // No computer racer: play starts after the wait alone.
    const float step = cards.empty() ? 0.0f : RacerArrivalDuration / static_cast<float>(cards.size());
    framework::ZMono* host = framework::ZMono::Instance();
    if (!host) {
        // Without a host neither the arrivals nor the request to start play are scheduled.
        engine::Console::Error("GameplayMatchmakingController: no host for the racers' arrival");
        return;
    }
    host->StartCoroutine(RacerArrivals(std::move(cards), step, _alive));
}

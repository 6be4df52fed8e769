/*
 * Sets up a race's racer lists and answers which racer is in focus. The full list is stored first,
 * and the computer racers and the player are then picked out of it as typed pointers to the same
 * shared objects, so a change to a racer shows through every list.
 */
#include "game/mode/session/GameplayRaceData.h"

namespace {
std::vector<std::shared_ptr<GameplayAIRacerData>> CollectAIRacers(
    const std::vector<GameplayRacerDataPtr>& racers) {
    std::vector<std::shared_ptr<GameplayAIRacerData>> ai;
    // Null entries are skipped and the order of the full list is kept.
    for (const auto& racer : racers)
        if (racer && racer->RacerType == RacerType::AI)
            if (auto typed = std::dynamic_pointer_cast<GameplayAIRacerData>(racer))
                ai.push_back(std::move(typed));
    return ai;
}

std::shared_ptr<GameplayPlayerRacerData> FindPlayer(const std::vector<GameplayRacerDataPtr>& racers) {
    // The first racer marked as the player decides: if its cast fails the result is null, and
    // later entries are not tried.
    for (const auto& racer : racers)
        if (racer && racer->RacerType == RacerType::Player)
            return std::dynamic_pointer_cast<GameplayPlayerRacerData>(racer);
    return nullptr;
}
}  // namespace

// AIRacerDataList is built from the member RacerDataList, which must stay declared before it,
// since the parameter is already moved from.
GameplayRaceData::GameplayRaceData(std::shared_ptr<GameplayRaceStateData> gameplayRaceStateData,
                                   std::vector<GameplayRacerDataPtr> gameplayRacerDataList, int raceDistance)
    : StateData(std::move(gameplayRaceStateData)),
      RacerDataList(std::move(gameplayRacerDataList)),
      AIRacerDataList(CollectAIRacers(RacerDataList)),
      RaceDistance(raceDistance) {}

void GameplayRaceData::RaiseRacerMovementsCalculatedEvent() {
    // The payload only points at the race's own list, so a follower must not keep that pointer
    // longer than the race lives.
    _movementsPayload.RacerDataList = &RacerDataList;
    RacerMovementsCalculatedEvent.Raise(this, _movementsPayload);
}

GameplayRacerDataPtr GameplayRaceData::GetFocusedRacerData(GameMode gameMode) const {
    if (gameMode == GameMode::Normal) {
        // In normal mode a race of another class gives null; it does not fall back on the first
        // racer.
        const auto* normal = dynamic_cast<const GameplayNormalModeRaceData*>(this);
        return normal ? normal->PlayerRacerData : nullptr;
    }
    return RacerDataList.empty() ? nullptr : RacerDataList.front();
}

GameplayNormalModeRaceData::GameplayNormalModeRaceData(
    std::shared_ptr<GameplayRaceStateData> gameplayRaceStateData,
    std::vector<GameplayRacerDataPtr> gameplayRacerDataList, int raceDistance)
    : GameplayRaceData(std::move(gameplayRaceStateData), std::move(gameplayRacerDataList), raceDistance),
      PlayerRacerData(FindPlayer(RacerDataList)) {}

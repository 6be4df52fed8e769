#pragma once
// One round's race: its state, its racers (the computer racers first, in the order of their
// configurations, the player last; every walk over the racers keeps this order), the computer racers on
// their own and the race's length. After each movement step the race tells its followers through one
// payload record it keeps for the purpose.
#include <memory>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "framework/core/ZEvent.h"
#include "game/mode/session/GameplayRacerData.h"
#include "game/mode/session/GameplayStateData.h"

// The payload of the race's movement event.
struct RacerMovementsCalculatedEvent : framework::ZEventArgs {
    const std::vector<GameplayRacerDataPtr>* RacerDataList = nullptr;
};

class GameplayRaceData {
public:
    GameplayRaceData(std::shared_ptr<GameplayRaceStateData> gameplayRaceStateData,
                     std::vector<GameplayRacerDataPtr> gameplayRacerDataList, int raceDistance);
    virtual ~GameplayRaceData() = default;
    GameplayRaceData(const GameplayRaceData&) = delete;
    GameplayRaceData& operator=(const GameplayRaceData&) = delete;

    // Raised every frame while the race runs, so it stays silent without followers.
    framework::ZEvent<GameplayRaceData*, const ::RacerMovementsCalculatedEvent&>
        RacerMovementsCalculatedEvent;
    const std::shared_ptr<GameplayRaceStateData> StateData;
    const std::vector<GameplayRacerDataPtr> RacerDataList;
    const std::vector<std::shared_ptr<GameplayAIRacerData>> AIRacerDataList;
    const int RaceDistance;

    void RaiseRacerMovementsCalculatedEvent();
    // The racer the cameras and panels follow: the player's in the normal mode, otherwise the first.
    GameplayRacerDataPtr GetFocusedRacerData(GameMode gameMode) const;

private:
    ::RacerMovementsCalculatedEvent _movementsPayload;
};

class GameplayNormalModeRaceData final : public GameplayRaceData {
public:
    GameplayNormalModeRaceData(std::shared_ptr<GameplayRaceStateData> gameplayRaceStateData,
                               std::vector<GameplayRacerDataPtr> gameplayRacerDataList, int raceDistance);

    // The first player's racer of the list, or none.
    const std::shared_ptr<GameplayPlayerRacerData> PlayerRacerData;
};

using GameplayNormalModeRaceDataPtr = std::shared_ptr<GameplayNormalModeRaceData>;

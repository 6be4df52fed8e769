#pragma once
// What each kind of round processor is made from: the round, and for an elimination round also its race
// and the racer the round is watched through.
#include <memory>

#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"

class GameplayRoundProcessorData {
public:
    virtual ~GameplayRoundProcessorData() = default;
    const std::shared_ptr<GameplayRoundData> RoundData;
    const std::shared_ptr<GameplayRoundStateData>& StateData() const { return RoundData->StateData; }

protected:
    explicit GameplayRoundProcessorData(std::shared_ptr<GameplayRoundData> roundData)
        : RoundData(std::move(roundData)) {}
};

class GameplayDefaultRoundProcessorData final : public GameplayRoundProcessorData {
public:
    explicit GameplayDefaultRoundProcessorData(std::shared_ptr<GameplayRoundData> roundData)
        : GameplayRoundProcessorData(std::move(roundData)) {}
};

class GameplaySprintRoundProcessorData final : public GameplayRoundProcessorData {
public:
    explicit GameplaySprintRoundProcessorData(std::shared_ptr<GameplaySprintRoundData> roundData)
        : GameplayRoundProcessorData(roundData), SprintRoundData(std::move(roundData)) {}
    // The same record as RoundData.
    const std::shared_ptr<GameplaySprintRoundData> SprintRoundData;
};

class GameplayEliminationRoundProcessorData final : public GameplayRoundProcessorData {
public:
    GameplayEliminationRoundProcessorData(std::shared_ptr<GameplayEliminationRoundData> roundData,
                                          std::shared_ptr<GameplayRacerData> racerData,
                                          std::shared_ptr<GameplayRaceData> raceData)
        : GameplayRoundProcessorData(roundData),
          EliminationRoundData(std::move(roundData)),
          RacerData(std::move(racerData)),
          RaceData(std::move(raceData)) {}
    // The same record as RoundData.
    const std::shared_ptr<GameplayEliminationRoundData> EliminationRoundData;
    // The focused racer of the race when the processor was made.
    const std::shared_ptr<GameplayRacerData> RacerData;
    const std::shared_ptr<GameplayRaceData> RaceData;
};

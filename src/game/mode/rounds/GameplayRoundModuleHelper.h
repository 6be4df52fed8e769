#pragma once
// Which processor runs a round of each kind, and what it is made from.
#include <memory>

#include "game/mode/rounds/GameplayRoundProcessorData.h"
#include "game/mode/rounds/IGameplayRoundProcessor.h"
#include "game/mode/session/IGameplayModeEnvironment.h"

struct GameplayRoundModuleHelper {
    // The processor of the round's kind, only constructed; none, logged, when the round's record does
    // not match its kind.
    static std::unique_ptr<IGameplayRoundProcessor> CreateRoundProcessor(
        const std::shared_ptr<GameplayRoundData>& roundData,
        const std::shared_ptr<GameplayRaceData>& raceData,
        const std::shared_ptr<GameplayRacerData>& focusedRacerData, IGameplayModeEnvironment& environment);
    static std::shared_ptr<GameplayRoundProcessorData> CreateRoundProcessorData(
        const std::shared_ptr<GameplayRoundData>& roundData,
        const std::shared_ptr<GameplayRaceData>& raceData,
        const std::shared_ptr<GameplayRacerData>& focusedRacerData);
};

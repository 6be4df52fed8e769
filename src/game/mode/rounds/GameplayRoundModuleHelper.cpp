/*
 * Turns a round record into its processor in two steps: the round's kind selects the processor
 * data, then the type of that data selects the processor. Any failure in the first step comes back
 * as null from both methods. A new kind needs a case in the switch and a cast in
 * CreateRoundProcessor.
 */
#include "game/mode/rounds/GameplayRoundModuleHelper.h"

#include <string>

#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"
#include "game/mode/rounds/GameplayDefaultRoundProcessor.h"
#include "game/mode/rounds/GameplayEliminationRoundProcessor.h"
#include "game/mode/rounds/GameplaySprintRoundProcessor.h"

namespace {
void LogMismatch(RoundType type) {
    framework::ZLogger::Log("GameplayRoundModuleHelper: the round's record does not fit its kind " +
                                framework::EnumCodec::NameOrNumber(type),
                            "ModuleLog", framework::LogLevel::Error);
}
}  // namespace

std::shared_ptr<GameplayRoundProcessorData> GameplayRoundModuleHelper::CreateRoundProcessorData(
    const std::shared_ptr<GameplayRoundData>& roundData, const std::shared_ptr<GameplayRaceData>& raceData,
    const std::shared_ptr<GameplayRacerData>& focusedRacerData) {
    // Returns without a log line here; the round module reports the missing processor.
    if (!roundData)
        return nullptr;
    switch (roundData->RoundType) {
        case RoundType::Default:
            return std::make_shared<GameplayDefaultRoundProcessorData>(roundData);
        case RoundType::Elimination:
            // The kind and the record's class are set separately, so the cast checks that they
            // agree. A mismatch leaves the switch and is logged below, as is a kind with no case.
            // Only this kind is also given the race and the focused racer, whose standings decide
            // it.
            if (auto elimination = std::dynamic_pointer_cast<GameplayEliminationRoundData>(roundData))
                return std::make_shared<GameplayEliminationRoundProcessorData>(elimination, focusedRacerData,
                                                                               raceData);
            break;
        case RoundType::Sprint:
            if (auto sprint = std::dynamic_pointer_cast<GameplaySprintRoundData>(roundData))
                return std::make_shared<GameplaySprintRoundProcessorData>(sprint);
            break;
    }
    LogMismatch(roundData->RoundType);
    return nullptr;
}

std::unique_ptr<IGameplayRoundProcessor> GameplayRoundModuleHelper::CreateRoundProcessor(
    const std::shared_ptr<GameplayRoundData>& roundData, const std::shared_ptr<GameplayRaceData>& raceData,
    const std::shared_ptr<GameplayRacerData>& focusedRacerData, IGameplayModeEnvironment& environment) {
    auto data = CreateRoundProcessorData(roundData, raceData, focusedRacerData);
    if (!data)
        return nullptr;
    if (auto d = std::dynamic_pointer_cast<GameplayEliminationRoundProcessorData>(data))
        return std::make_unique<GameplayEliminationRoundProcessor>(d, environment);
    if (auto d = std::dynamic_pointer_cast<GameplaySprintRoundProcessorData>(data))
        return std::make_unique<GameplaySprintRoundProcessor>(d, environment);
    // The static cast holds only because default data is the one type left after the two casts
    // above. Data of another type would be wrongly treated as default data here, so its check must
    // come before this line.
    return std::make_unique<GameplayDefaultRoundProcessor>(
        std::static_pointer_cast<GameplayDefaultRoundProcessorData>(data), environment);
}

#pragma once
// A sprint round runs by the shared rules; what makes it a sprint is in its configuration.
#include "game/mode/rounds/GameplayRoundProcessor.h"

class GameplaySprintRoundProcessor final : public GameplayRoundProcessor<GameplaySprintRoundProcessorData> {
public:
    GameplaySprintRoundProcessor(std::shared_ptr<GameplaySprintRoundProcessorData> data,
                                 IGameplayModeEnvironment& environment)
        : GameplayRoundProcessor(std::move(data), environment) {}
    const char* ClassName() const override { return "GameplaySprintRoundProcessor"; }
};

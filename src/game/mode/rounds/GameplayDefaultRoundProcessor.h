/*
 * Binds the shared round processor template to the default round's data and overrides only the
 * class name, so the round runs wholly on the base class's rules.
 */
#pragma once
// A plain round: the shared rules and nothing more.
#include "game/mode/rounds/GameplayRoundProcessor.h"

class GameplayDefaultRoundProcessor final : public GameplayRoundProcessor<GameplayDefaultRoundProcessorData> {
public:
    GameplayDefaultRoundProcessor(std::shared_ptr<GameplayDefaultRoundProcessorData> data,
                                  IGameplayModeEnvironment& environment)
        : GameplayRoundProcessor(std::move(data), environment) {}
    const char* ClassName() const override { return "GameplayDefaultRoundProcessor"; }
};

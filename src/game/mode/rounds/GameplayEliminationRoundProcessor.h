#pragma once
// An elimination round ends as soon as its qualified count of racers has crossed the line: the racers
// placed within that count stay in, everyone else is out, racers still running included (by the place
// they hold). The derby goes on only when the focused racer stayed in.
#include "game/mode/rounds/GameplayRoundProcessor.h"

class GameplayEliminationRoundProcessor final
    : public GameplayRoundProcessor<GameplayEliminationRoundProcessorData> {
public:
    GameplayEliminationRoundProcessor(std::shared_ptr<GameplayEliminationRoundProcessorData> data,
                                      IGameplayModeEnvironment& environment)
        : GameplayRoundProcessor(std::move(data), environment) {}
    const char* ClassName() const override { return "GameplayEliminationRoundProcessor"; }

protected:
    bool OnAllowNextRoundCycle() override;
    void OnRacerFinishedRace() override;

private:
    int QualifiedRacerCount() const {
        return Data->EliminationRoundData->TypedConfigData().QualifiedRacerCount;
    }
};

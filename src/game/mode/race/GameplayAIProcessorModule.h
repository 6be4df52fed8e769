#pragma once
// The computer racers' moves in one round. A racer does not play the board: each move lands after a
// random wait and counts as a blast of a random length of a random plain tile kind, the length rolled from
// the racer's range for being behind or ahead of the player; on move numbers drawn in advance the move is
// a use of the racer's booster, worth that booster's fixed length. Moves count down only while the round
// is in progress or in its last chance and the tutorial does not hold the race. Rebuilt each round.
#include <memory>

#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "framework/core/IEvent.h"
#include "framework/core/ZModule.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"
#include "game/mode/session/IGameplayModeEnvironment.h"
#include "game/mode/session/INormalModeSetupRandom.h"

struct AIMatchConcludedEventArgs : framework::ZEventArgs {
    AIMatchConcludedEventArgs(std::shared_ptr<GameplayAIRacerData> aiRacerData,
                              std::shared_ptr<AIBlastData> aiBlastData)
        : AIRacerData(std::move(aiRacerData)), AIBlastData(std::move(aiBlastData)) {}
    std::shared_ptr<GameplayAIRacerData> AIRacerData;
    std::shared_ptr<::AIBlastData> AIBlastData;
};

// On the event bus: a computer racer used its booster; the race view plays its booster animation.
class AIBoosterUseGameplayActionEvent final : public framework::IEvent {
public:
    AIBoosterUseGameplayActionEvent(
        std::shared_ptr<GameplayAIRacerData> aiRacerData, float blastLength,
        std::shared_ptr<const DefaultBoardTileScriptableConfigData> defaultBoardTileConfigData)
        : AIRacerData(std::move(aiRacerData)),
          BlastLength(blastLength),
          DefaultBoardTileConfigData(std::move(defaultBoardTileConfigData)) {}
    std::shared_ptr<GameplayAIRacerData> AIRacerData;
    float BlastLength;
    std::shared_ptr<const DefaultBoardTileScriptableConfigData> DefaultBoardTileConfigData;
};

class GameplayAIProcessorModuleData final : public framework::ZModuleData {
public:
    GameplayAIProcessorModuleData(std::shared_ptr<GameplayRoundData> roundData,
                                  std::shared_ptr<GameplayNormalModeRaceData> raceData,
                                  ::BoardDimensionsConfigData boardDimensionsConfigData)
        : RoundData(std::move(roundData)),
          RaceData(std::move(raceData)),
          BoardDimensionsConfigData(boardDimensionsConfigData) {}
    const std::shared_ptr<GameplayRoundData> RoundData;
    const std::shared_ptr<GameplayNormalModeRaceData> RaceData;
    const ::BoardDimensionsConfigData BoardDimensionsConfigData;
};

class GameplayAIProcessorModule final : public framework::ZModule<GameplayAIProcessorModuleData> {
public:
    using ModuleEvent = framework::ZEvent<void*, const framework::ZEventArgs&>;

    // Every draw (waits, tile kinds, lengths) comes from the one random source, so a seeded run repeats.
    GameplayAIProcessorModule(std::shared_ptr<GameplayAIProcessorModuleData> data,
                              IGameplayModeEnvironment& environment, INormalModeSetupRandom& random)
        : ZModule(std::move(data)), _environment(environment), _random(random) {}
    ~GameplayAIProcessorModule() override;

    framework::ZEvent<void*, const AIMatchConcludedEventArgs&> AIMatchConcludedEvent;
    // Moves are counted when scheduled, so this is told from the scheduling of the last racer's last move
    // on, after every processed racer on every frame.
    ModuleEvent AllAIsReachedMoveLimitEvent;

    void Update(float elapsedTime);
    bool AllowProcessAIMatchData(const GameplayAIRacerData& aiRacerData) const;
    bool HasAllAIsReachedMoveLimit() const;
    bool AllowFastForward() const;
    // Every move that fell due during the time away lands at once, in order, each with its own roll.
    void FastForward(float fastForwardTime);

    std::shared_ptr<AIMatchData> CreateAndSetAIMatchData(GameplayAIRacerData& aiRacerData);
    std::shared_ptr<AIBlastData> CreateAndSetAIBlastData(GameplayAIRacerData& aiRacerData);
    void ProcessAIMatchData(const std::shared_ptr<GameplayAIRacerData>& aiRacerData, float elapsedTime);
    void ProcessNextAIMatchData(GameplayAIRacerData& aiRacerData, const AIMatchData& lastMatchData);
    // The length and whether the move is a booster use.
    std::pair<float, bool> GetAIBlastLength(const GameplayAIRacerData& aiRacerData);
    float GetBoosterBlastLength(BoosterType boosterType) const;
    void FastForwardForAIRacer(const std::shared_ptr<GameplayAIRacerData>& aiRacerData,
                               float fastForwardTime);

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    bool IsRoundPlaying() const;
    void RemoveEvents();
    void OnRoundStateChanged(GameplayRoundStateData* sender, const GameplayRoundStateChangedEventArgs& args);

    IGameplayModeEnvironment& _environment;
    INormalModeSetupRandom& _random;
};

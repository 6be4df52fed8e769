#pragma once
// Runs one derby in the game scene: makes the derby model, owns the modules that play it (rounds, the
// player's board, the race, the computer racers), keeps the game state, turns the player's blasts into
// travels of the horse, handles finishes, carries the derby from round to round and ends it with the
// results, statistics and analytics. One manager is one derby; the next derby is a new manager.
#include <functional>
#include <memory>
#include <string>

#include "framework/core/IEvent.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZManager.h"
#include "game/mode/manager/INormalModeManagerServices.h"
#include "game/mode/race/GameplayAIProcessorModule.h"
#include "game/mode/race/GameplayRaceModule.h"
#include "game/mode/rounds/GameplayRoundModule.h"
#include "game/mode/session/NormalModeData.h"
#include "game/mode/session/NormalModeDataFactory.h"
#include "game/rules/match/GameplayPlayerProcessorModule.h"

// Published when the derby enters Play after matchmaking.
class RequestBeginGameplayEvent final : public framework::IEvent {};
// Published by the racer introduction: the progress panel shows.
class RequestShowGameplayProgressInfoEvent final : public framework::IEvent {};

class NormalModeManager final : public framework::ZManager<> {
public:
    static constexpr float kRacerIntroductionDelay = 0.25f;
    static constexpr float kEliminatedReturnToLobbyDelay = 3.0f;
    static constexpr const char* UPDATE_FUNCTION_ID = "NormalModeManager_Update";

    // The factory, its random source and the services outlive the manager.
    NormalModeManager(IGameplayModeEnvironment& environment, INormalModeManagerServices& services,
                      NormalModeDataFactory& factory, INormalModeSetupRandom& random);
    ~NormalModeManager() override;

    framework::ZEvent<> FinishedRacerListUpdatedEvent;
    framework::ZEvent<> AllRacersFinishedEvent;

    GameplayRoundModule* RoundModule() const { return _roundModule.get(); }
    GameplayRaceModule* RaceModule() const { return _raceModule.get(); }
    GameplayPlayerProcessorModule* PlayerProcessorModule() const { return _playerProcessorModule.get(); }
    GameplayAIProcessorModule* AIProcessorModule() const { return _aiProcessorModule.get(); }
    const NormalModeDataPtr& NormalModeData() const { return _normalModeData; }
    bool IsAllModulesReady() const { return _isAllModulesReady; }
    // The player has left this derby: nothing of it changes the player's data any more.
    bool HasLeft() const { return _hasLeft; }
    GameState CurrentGameState() const;

    // ---- Called by the game scene's screens
    void InitiateMatchmakingState();
    void InitiateGameplayState();
    void InitiateRacerIntroduction();
    void InitiateFirstRound();
    void OnCheckeredFlagOpened();
    void OnCheckeredFlagClosedMiddle();
    void OnCheckeredFlagClosed();
    void LeaveGame();
    void ReturnToLobby();

    // ---- Called by the board presentation when an animation ends
    void OnBoardShiftCompleted();
    void OnColorChangeCompleted() { OnBoardShiftCompleted(); }
    void OnSwitchDeniedCompleted();
    void OnTileBlastTrailReachedHorse();
    void OnBoosterCancelled();

    // The per-frame step.
    void Update(float elapsedTime);

    void ChangeGameState(GameState state);
    void ActivateGameNoneState() { ChangeGameState(GameState::None); }
    void ActivateGameMatchmakingState() { ChangeGameState(GameState::Matchmaking); }
    void ActivateGamePlayState() { ChangeGameState(GameState::Play); }
    void ActivateGameEndState() { ChangeGameState(GameState::End); }

    // ---- Results
    void DistributeGameResultData();
    void DistributeGameResultStatsData(bool isWinner);
    void DistributeTrophyRewards(int playerStanding);

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    std::shared_ptr<const BoosterConfigData> PlayerBoosterConfigData(const DerbyConfigData& derby) const;
    void CreateRoundBasedModules();
    void EndRoundBasedModules();
    void AddRoundEvents();
    void AddRoundBasedEvents();
    void RemoveRoundEvents();
    void RemoveRoundBasedEvents();

    std::vector<RacerBlastTravelDataPtr> PlayerTravels(const std::vector<MatchGroupData>& groups) const;
    void OnSwitchConcluded(const SwitchConcludedEventArgs& args);
    void OnAutoMatchConcluded(const AutoMatchConcludedEventArgs& args);
    void OnBoosterBlastConcluded(const BoosterBlastConcludedEventArgs& args);
    void OnAIMatchConcluded(const AIMatchConcludedEventArgs& args);
    void OnRacerFinishedRace(const RacerFinishedRaceEventArgs& args);
    void OnAllRacersFinished();
    void OnRoundStarted();
    void OnRoundFinished();
    void OnRoundCycleTerminated();
    void OnFocusedRacerEliminated();
    void OnGameFastForwardRequested(float fastForwardTime);
    void RaceFinished();
    void InitiateGameEndState();
    void TerminateGameplay();
    // Stops the frame step and every subscription of a derby the player has left.
    void StopPlaying();

    GameplayRacerDataPtr FocusedRacer() const;
    std::string MatchTypeName() const;
    int DerbyNumber() const;
    void SendDerbyMultiplierStatsEvent(const std::string& analyticId);
    void SendDerbyStartEvent(const std::string& analyticId);
    void SendDerbyRoundEvents();
    void SendDerbyFinishedEvent(const std::string& analyticId, DerbyFinishType type);
    void SendDerbyCommonStatsEvent(const std::string& analyticId);
    // Once per round: the finish and common events with that outcome.
    void ReportDerbyEnd(DerbyFinishType type);

    IGameplayModeEnvironment& _environment;
    INormalModeManagerServices& _services;
    NormalModeDataFactory& _factory;
    INormalModeSetupRandom& _random;
    NormalModeRoundFactory _roundFactory;
    std::string _analyticId;

    NormalModeDataPtr _normalModeData;
    std::unique_ptr<GameplayRoundModule> _roundModule;
    std::unique_ptr<GameplayPlayerProcessorModule> _playerProcessorModule;
    std::unique_ptr<GameplayRaceModule> _raceModule;
    std::unique_ptr<GameplayAIProcessorModule> _aiProcessorModule;
    bool _isAllModulesReady = false;
    bool _registered = false;
    // A loss or a result already counted for this derby; leaving then counts no second loss.
    bool _outcomeRecorded = false;
    bool _hasLeft = false;
    // Delayed calls are skipped once the manager is gone.
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);

    struct Tokens {
        framework::ZEventToken roundStarted, roundFinished, cycleTerminated, raceFinished, roundRacerFinished,
            eliminated, raceRacerFinished, allFinished, switchConcluded, autoMatch, boosterBlast, aiMatch,
            aiMoveLimit, fastForward;
    } _tokens;
};

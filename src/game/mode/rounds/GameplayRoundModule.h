#pragma once
// Carries a derby from round to round: holds the current round's processor (chosen by the round's kind),
// makes each next round's race and round, spends the player's moves, keeps the player's blast travels
// queued until their trails reach the horse and passes the processor's events on. The rules of a round
// are the processor's.
//
// The travel queue lives for the whole derby: a travel whose trail has not arrived by a round's end goes
// to the next arrival, in the next round too.
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/ZModule.h"
#include "game/mode/rounds/IGameplayRoundFactory.h"
#include "game/mode/rounds/IGameplayRoundProcessor.h"
#include "game/mode/session/IGameplayModeEnvironment.h"
#include "game/mode/session/NormalModeData.h"
#include "game/mode/session/RacerBlastTravelData.h"

struct RoundStartedEventArgs : framework::ZEventArgs {
    explicit RoundStartedEventArgs(bool isFirstRound) : IsFirstRound(isFirstRound) {}
    bool IsFirstRound;
};

struct RoundFinishedEventArgs : framework::ZEventArgs {
    explicit RoundFinishedEventArgs(bool isLastRound) : IsLastRound(isLastRound) {}
    bool IsLastRound;
};

class GameplayRoundModuleData final : public framework::ZModuleData {
public:
    explicit GameplayRoundModuleData(std::shared_ptr<::NormalModeData> normalModeData)
        : NormalModeData(std::move(normalModeData)) {}

    const std::shared_ptr<::NormalModeData> NormalModeData;

    const std::vector<std::shared_ptr<const RoundConfigData>>& RoundConfigDataList() const {
        return NormalModeData->RoundConfigDataList;
    }
    const std::vector<GameplayRoundDataPtr>& RoundDataList() const { return NormalModeData->RoundDataList(); }
    const GameplayRoundDataPtr& CurrentRoundData() const { return NormalModeData->CurrentRoundData(); }
    void UpdateCurrentRace(const GameplayNormalModeRaceDataPtr& raceData) {
        NormalModeData->UpdateCurrentRace(raceData);
    }
    void UpdateCurrentRound(const GameplayRoundDataPtr& roundData) {
        NormalModeData->UpdateCurrentRound(roundData);
    }
};

class GameplayRoundModule final : public framework::ZModule<GameplayRoundModuleData> {
public:
    using ModuleEvent = framework::ZEvent<void*, const framework::ZEventArgs&>;

    GameplayRoundModule(std::shared_ptr<GameplayRoundModuleData> data, IGameplayRoundFactory& factory,
                        IGameplayModeEnvironment& environment)
        : ZModule(std::move(data)), _factory(factory), _environment(environment) {}
    ~GameplayRoundModule() override;

    PlayLimitEvent<MoveReachedZeroEventArgs> MoveReachedZeroEvent;
    PlayLimitEvent<TimeReachedZeroEventArgs> TimeReachedZeroEvent;
    framework::ZEvent<void*, const RoundStartedEventArgs&> RoundStartedEvent;
    framework::ZEvent<void*, const RoundFinishedEventArgs&> RoundFinishedEvent;
    ModuleEvent RoundCycleTerminatedEvent;
    // Declared for the manager to follow; nothing raises them.
    ModuleEvent RaceFinishedEvent;
    ModuleEvent RacerFinishedRaceEvent;
    ModuleEvent FocusedRacerEliminatedEvent;

    IGameplayRoundProcessor* CurrentRoundProcessor() const { return _currentRoundProcessor.get(); }
    const std::vector<std::shared_ptr<const RoundConfigData>>& RoundConfigDataList() const {
        return Data->RoundConfigDataList();
    }
    const std::vector<GameplayRoundDataPtr>& RoundDataList() const { return Data->RoundDataList(); }
    const GameplayRoundDataPtr& CurrentRoundData() const { return Data->CurrentRoundData(); }
    std::shared_ptr<GameplayRoundStateData> CurrentRoundStateData() const {
        return CurrentRoundData() ? CurrentRoundData()->StateData : nullptr;
    }

    // ---- Round cycle
    void InitiateFirstRoundCycle();
    void InitiateRoundCycle();
    bool AllowInitiateNextRoundCycle();
    void InitiateNextRoundCycle();
    void TerminateRoundCycle();
    bool IsLastRound() const;
    bool IsFirstRound() const;
    // The current race's focused racer is out. On the last round the cycle simply terminates; the
    // manager reads this to count the derby as an elimination.
    bool IsFocusedRacerEliminated() const;

    // ---- Play
    // A switch onto a board cell, matched or not, and each cascade step cost one move; the round
    // fast-forwards once the player's moves are spent while the computer racers' are too.
    void SwitchConcluded(const std::vector<RacerBlastTravelDataPtr>& racerBlastDataList,
                         bool hasAllAIsReachedMoveLimit);
    void AutoMatchConcluded(const std::vector<RacerBlastTravelDataPtr>& racerBlastDataList,
                            bool hasAllAIsReachedMoveLimit);
    // A booster blast costs no move.
    void BoosterBlastConcluded(const std::vector<RacerBlastTravelDataPtr>& racerBlastDataList);
    // The oldest queued travel, or none.
    RacerBlastTravelDataPtr TileBlastTrailReachedHorse();
    void AllAIsReachedMoveLimit();
    void AllRacersReachedMoveLimit();
    void RacerFinishedRace(int finishedRacerCount);
    void AllRacersFinishedRace();
    void ProcessMove();
    bool IsPlayLimitReached(PlayLimitType type) const;
    bool IsPlayLimitActive(PlayLimitType type) const;
    std::map<PlayLimitType, float> GetRemainingPlayLimitInfo() const;

    std::size_t QueuedTravelCount() const { return _switchRacerBlastTravelDataList.size(); }

protected:
    void OnBuild() override;
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

private:
    void SetFirstRound();
    void SetNextRound();
    std::unique_ptr<IGameplayRoundProcessor> MakeProcessor(const GameplayRoundDataPtr& roundData,
                                                           const GameplayNormalModeRaceDataPtr& raceData);
    void AddProcessorEvents();
    void RemoveProcessorEvents();
    void DeInitProcessor();
    void Enqueue(const std::vector<RacerBlastTravelDataPtr>& racerBlastDataList);

    void OnRoundStarted(void* sender, const framework::ZEventArgs& args);
    void OnRoundFinished(void* sender, const framework::ZEventArgs& args);
    void OnMoveReachedZero(void* sender, const MoveReachedZeroEventArgs& args);
    void OnTimeReachedZero(void* sender, const TimeReachedZeroEventArgs& args);

    IGameplayRoundFactory& _factory;
    IGameplayModeEnvironment& _environment;
    std::deque<RacerBlastTravelDataPtr> _switchRacerBlastTravelDataList;
    std::unique_ptr<IGameplayRoundProcessor> _currentRoundProcessor;
};

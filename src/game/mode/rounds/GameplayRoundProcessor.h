#pragma once
// The rules every kind of round shares: the countdown on the processor's own one-second timer, the round
// state machine, the play limits, the last chance once three racers are in, the fast-forward when both
// sides are out of moves or the time is up, and the end. The kinds differ only in the hooks.
//
// A finished round never fast-forwards: a late report of spent moves or time must not take the round out
// of End, or the derby could not move on to the next round.
#include <map>
#include <memory>
#include <string>

#include "framework/services/ZTimer.h"
#include "game/mode/rounds/GameplayPlayLimitModule.h"
#include "game/mode/rounds/GameplayRoundProcessorData.h"
#include "game/mode/rounds/IGameplayRoundProcessor.h"
#include "game/mode/session/IGameplayModeEnvironment.h"

class GameplayRoundProcessorBase : public IGameplayRoundProcessor {
public:
    ~GameplayRoundProcessorBase() override;

    PlayLimitEvent<MoveReachedZeroEventArgs>& MoveReachedZeroEvent() override {
        return _moveReachedZeroEvent;
    }
    PlayLimitEvent<TimeReachedZeroEventArgs>& TimeReachedZeroEvent() override {
        return _timeReachedZeroEvent;
    }
    RoundProcessorEvent& RoundStartedEvent() override { return _roundStartedEvent; }
    RoundProcessorEvent& RoundFinishedEvent() override { return _roundFinishedEvent; }

    void Build() override;
    void Init() override;
    void DeInit() override;
    void BeginRound() override;
    bool AllowNextRoundCycle() override;
    void AllRacersReachedMoveLimit() override;
    void RacerFinishedRace(int finishedRacerCount) override;
    void AllRacersFinishedRace() override;
    std::map<PlayLimitType, float> GetRemainingPlayLimitInfo() override;
    void ProcessMove() override;
    bool IsPlayLimitReached(PlayLimitType type) override;
    bool IsPlayLimitActive(PlayLimitType type) override;

    void ActivateFastForward() { AllRacersReachedMoveLimit(); }
    void ActivateNoneState() { ChangeState(RoundState::None); }
    void ActivateBeginState() { ChangeState(RoundState::Begin); }
    void ActivateInProgressState() { ChangeState(RoundState::InProgress); }
    void ActivateLastChanceState() { ChangeState(RoundState::LastChance); }
    void ActivateFastForwardState() { ChangeState(RoundState::FastForward); }
    void ActivateEndState() { ChangeState(RoundState::End); }

    // The processor's class name: its timer's id and its log lines start with it.
    virtual const char* ClassName() const = 0;
    std::string RoundTimerId() const { return std::string(ClassName()) + "_round"; }

    bool IsAllModulesReady = false;
    std::unique_ptr<GameplayPlayLimitModule> PlayLimitModule;

protected:
    GameplayRoundProcessorBase(std::shared_ptr<GameplayRoundProcessorData> data,
                               IGameplayModeEnvironment& environment);

    // What a kind of round adds to the shared rules; a plain round adds nothing.
    virtual void OnBeginRound() {}
    virtual void OnStartRound() {}
    virtual bool OnAllowBeginLastChance() { return true; }
    virtual void OnBeginLastChance() {}
    virtual void OnActivateFastForward() {}
    virtual void OnEndRound() {}
    virtual bool OnAllowNextRoundCycle() { return true; }
    virtual void OnRacerFinishedRace() {}

    void EndRound();
    RoundState State() const { return _data->StateData()->State; }

private:
    void StartRound();
    bool AllowBeginLastChance(int finishedRacerCount);
    void BeginLastChance();
    bool AllowFastForward() const;
    void FastForward();
    void ChangeState(RoundState state);
    void RemoveEvents();

    void OnTimerTick(framework::ZTimer* timer, float elapsed);
    void OnMoveIncreased(void*, const MoveIncreasedEventArgs&) {}
    void OnMoveDecreased(void*, const MoveDecreasedEventArgs&) {}
    void OnTimeUpdated(void*, const TimeUpdatedEventArgs&) {}
    void OnMoveReachedZero(void* sender, const MoveReachedZeroEventArgs& args);
    void OnTimeReachedZero(void* sender, const TimeReachedZeroEventArgs& args);

    std::shared_ptr<GameplayRoundProcessorData> _data;
    IGameplayModeEnvironment& _environment;
    std::shared_ptr<framework::ZTimer> _roundTimer;
    PlayLimitEvent<MoveReachedZeroEventArgs> _moveReachedZeroEvent;
    PlayLimitEvent<TimeReachedZeroEventArgs> _timeReachedZeroEvent;
    RoundProcessorEvent _roundStartedEvent;
    RoundProcessorEvent _roundFinishedEvent;
};

// The base with its data typed for one kind of round.
template <class TData>
class GameplayRoundProcessor : public GameplayRoundProcessorBase {
    static_assert(std::is_base_of_v<GameplayRoundProcessorData, TData>);

public:
    const std::shared_ptr<TData> Data;

protected:
    GameplayRoundProcessor(std::shared_ptr<TData> data, IGameplayModeEnvironment& environment)
        : GameplayRoundProcessorBase(data, environment), Data(std::move(data)) {}
};

/*
 * Drives one round through its states, from None by way of Begin, InProgress and optionally
 * LastChance or FastForward to End. Build makes the play limit module, Init starts it and hooks up
 * the events, and BeginRound then starts the countdown whose ticks lead to StartRound. Reports
 * about racers, moves and time arrive later and are ignored when the current state does not admit
 * them. The state lives in the round's shared state data, which the play limit module is given
 * too, so the order of state changes and module calls matters.
 */
#include "game/mode/rounds/GameplayRoundProcessor.h"

#include <limits>

#include "framework/log/ZLogger.h"
#include "game/mode/session/GameplayConfig.h"

namespace {
// The smallest positive float, so comparing with it amounts to asking whether the countdown is at
// zero or below.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
}

GameplayRoundProcessorBase::GameplayRoundProcessorBase(std::shared_ptr<GameplayRoundProcessorData> data,
                                                       IGameplayModeEnvironment& environment)
    : _data(std::move(data)), _environment(environment) {}

// The timer is shared and may outlive the processor, so the handlers bound to this object have to
// go first.
GameplayRoundProcessorBase::~GameplayRoundProcessorBase() {
    RemoveEvents();
}

// Must come before Init, which uses the module without a null check.
void GameplayRoundProcessorBase::Build() {
    IsAllModulesReady = false;
    PlayLimitModule = std::make_unique<GameplayPlayLimitModule>(
        std::make_shared<GameplayPlayLimitModuleData>(_data->RoundData->PlayLimitDataList,
                                                      _data->StateData()),
        _environment);
    PlayLimitModule->Build();
}

void GameplayRoundProcessorBase::Init() {
    PlayLimitModule->Begin();
    _roundTimer = _environment.CreateTimer(RoundTimerId());
    PlayLimitModule->Register();
    IsAllModulesReady = true;
    // Detaching first keeps a repeated Init from subscribing the same handlers twice, which would
    // count each tick double.
    RemoveEvents();
    if (_roundTimer)
        _roundTimer->OnTick.Add(this, &GameplayRoundProcessorBase::OnTimerTick);
    PlayLimitModule->MoveIncreasedEvent.Add(this, &GameplayRoundProcessorBase::OnMoveIncreased);
    PlayLimitModule->MoveDecreasedEvent.Add(this, &GameplayRoundProcessorBase::OnMoveDecreased);
    PlayLimitModule->TimeUpdatedEvent.Add(this, &GameplayRoundProcessorBase::OnTimeUpdated);
    PlayLimitModule->MoveReachedZeroEvent.Add(this, &GameplayRoundProcessorBase::OnMoveReachedZero);
    PlayLimitModule->TimeReachedZeroEvent.Add(this, &GameplayRoundProcessorBase::OnTimeReachedZero);
}

// Works at any stage: the module is null before Build, the timer before Init and after DeInit.
void GameplayRoundProcessorBase::RemoveEvents() {
    if (_roundTimer)
        _roundTimer->OnTick.Remove(this, &GameplayRoundProcessorBase::OnTimerTick);
    if (PlayLimitModule) {
        PlayLimitModule->MoveIncreasedEvent.Remove(this, &GameplayRoundProcessorBase::OnMoveIncreased);
        PlayLimitModule->MoveDecreasedEvent.Remove(this, &GameplayRoundProcessorBase::OnMoveDecreased);
        PlayLimitModule->TimeUpdatedEvent.Remove(this, &GameplayRoundProcessorBase::OnTimeUpdated);
        PlayLimitModule->MoveReachedZeroEvent.Remove(this, &GameplayRoundProcessorBase::OnMoveReachedZero);
        PlayLimitModule->TimeReachedZeroEvent.Remove(this, &GameplayRoundProcessorBase::OnTimeReachedZero);
    }
}

// Handlers are detached while the timer is still held; once it is reset, RemoveEvents could no
// longer reach it. The module is ended but kept, so the processor still holds it afterwards.
void GameplayRoundProcessorBase::DeInit() {
    RemoveEvents();
    if (PlayLimitModule) {
        PlayLimitModule->UnRegister();
        PlayLimitModule->End();
    }
    // A processor that was never initialised made no timer; there is nothing of its own to clear.
    if (_roundTimer) {
        _environment.ClearTimer(RoundTimerId(), false);
        _roundTimer.reset();
    }
    IsAllModulesReady = false;
}

// Only a round in None can begin, so a second call neither restarts the countdown nor repeats the
// hook.
void GameplayRoundProcessorBase::BeginRound() {
    if (State() != RoundState::None)
        return;
    ChangeState(RoundState::Begin);
    OnBeginRound();
    if (_roundTimer)
        _roundTimer->StartTimer(GameplayConfig::ROUND_COUNTDOWN_DURATION_INTERVAL,
                                _data->RoundData->ConfigData->WaitDurationForRoundStart, false);
}

// Takes off the fixed interval rather than the measured time. With an interval of 1 and 3 seconds
// left, the ticks leave 2, 1 and 0, and the third starts the round. The state test drops ticks
// that come after the start.
void GameplayRoundProcessorBase::OnTimerTick(framework::ZTimer*, float) {
    if (State() != RoundState::Begin)
        return;
    const float remaining =
        _data->RoundData->DecreaseRemainingDurationToStart(IGameplayModeEnvironment::TIMER_INTERVAL);
    if (remaining <= kEpsilon)
        StartRound();
}

void GameplayRoundProcessorBase::StartRound() {
    if (State() != RoundState::Begin)
        return;
    ChangeState(RoundState::InProgress);
    PlayLimitModule->ActivateTime();
    // Listeners are told before the hook of the round's kind runs; EndRound keeps the same order.
    framework::ZExtensions::Raise(_roundStartedEvent, this, framework::ZEventArgs{});
    OnStartRound();
}

// Two finishers are too few, the third qualifies. A fourth finds the state already at LastChance
// and is refused, so the last chance begins once. Rounds without a time limit of the LastChance
// kind never get one, and the hook has the final say.
bool GameplayRoundProcessorBase::AllowBeginLastChance(int finishedRacerCount) {
    if (finishedRacerCount < 3 || State() != RoundState::InProgress)
        return false;
    auto timeData = PlayLimitModule->GetGameplayPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time);
    if (!timeData || timeData->TypedConfigData().TimePlayLimitType != TimePlayLimitType::LastChance)
        return false;
    return OnAllowBeginLastChance();
}

void GameplayRoundProcessorBase::BeginLastChance() {
    // The state has to change before the clock is started, because the time module's
    // AllowActivateTime accepts a LastChance limit only in this state.
    ChangeState(RoundState::LastChance);
    PlayLimitModule->ActivateTime();
    OnBeginLastChance();
}

// The hook runs for each finisher, after a last chance this finisher may have opened, so it sees
// the new state.
void GameplayRoundProcessorBase::RacerFinishedRace(int finishedRacerCount) {
    if (AllowBeginLastChance(finishedRacerCount))
        BeginLastChance();
    OnRacerFinishedRace();
}

bool GameplayRoundProcessorBase::AllowFastForward() const {
    return State() == RoundState::InProgress || State() == RoundState::LastChance;
}

// A second request finds the state at FastForward and does nothing, so spent moves and expired
// time can both ask for it.
void GameplayRoundProcessorBase::FastForward() {
    if (!AllowFastForward())
        return;
    ChangeState(RoundState::FastForward);
    OnActivateFastForward();
}

void GameplayRoundProcessorBase::AllRacersReachedMoveLimit() {
    FastForward();
}

void GameplayRoundProcessorBase::AllRacersFinishedRace() {
    EndRound();
}

// Ignored before the round is in progress and after it has ended. DidEnd is tested besides the
// state because the public Activate...State methods can set the state back without touching the
// round's record.
void GameplayRoundProcessorBase::EndRound() {
    const RoundState state = State();
    if (state != RoundState::InProgress && state != RoundState::LastChance &&
        state != RoundState::FastForward)
        return;
    if (_data->RoundData->DidEnd)
        return;
    _data->RoundData->EndRound();
    ChangeState(RoundState::End);
    if (_roundTimer)
        _roundTimer->StopTimer(false);
    PlayLimitModule->DeactivateTime();
    framework::ZExtensions::Raise(_roundFinishedEvent, this, framework::ZEventArgs{});
    OnEndRound();
}

// Needs both the round's record and the state to say the round is over, then the consent of its
// kind.
bool GameplayRoundProcessorBase::AllowNextRoundCycle() {
    return _data->RoundData->DidEnd && State() == RoundState::End && OnAllowNextRoundCycle();
}

// A limit the round lacks is left out instead of reported as zero. With 12 moves and 30.5 seconds
// left, the map holds 12 and 30.5; the time is not rounded here.
std::map<PlayLimitType, float> GameplayRoundProcessorBase::GetRemainingPlayLimitInfo() {
    std::map<PlayLimitType, float> info;
    if (auto move = _data->RoundData->GetPlayLimitData<GameplayPlayLimitMoveData>(PlayLimitType::Move))
        info[PlayLimitType::Move] = static_cast<float>(move->MoveCount);
    if (auto time = _data->RoundData->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time))
        info[PlayLimitType::Time] = time->RemainingTime;
    return info;
}

void GameplayRoundProcessorBase::ProcessMove() {
    PlayLimitModule->DecreaseMove(1);
}

bool GameplayRoundProcessorBase::IsPlayLimitReached(PlayLimitType type) {
    return PlayLimitModule->IsPlayLimitReached(type);
}

bool GameplayRoundProcessorBase::IsPlayLimitActive(PlayLimitType type) {
    return _data->RoundData->IsPlayLimitActive(type);
}

// Passed on only. The player being out of moves does not fast-forward the round; that waits for
// AllRacersReachedMoveLimit.
void GameplayRoundProcessorBase::OnMoveReachedZero(void* sender, const MoveReachedZeroEventArgs& args) {
    framework::ZExtensions::Raise(_moveReachedZeroEvent, sender, args);
}

void GameplayRoundProcessorBase::OnTimeReachedZero(void* sender, const TimeReachedZeroEventArgs& args) {
    framework::ZExtensions::Raise(_timeReachedZeroEvent, sender, args);
    // Comes after the event, so the request to fast-forward follows the news that time is up.
    FastForward();
}

// Sets any state without checking the transition; the rules are in the callers. The log line is
// written first because State() must still give the old state.
void GameplayRoundProcessorBase::ChangeState(RoundState state) {
    framework::ZLogger::Log(std::string(ClassName()) + ": ChangeState: " + std::string(ToString(State())) +
                                " -> " + std::string(ToString(state)),
                            "ModuleLog", framework::LogLevel::Log);
    _data->StateData()->ChangeState(state);
}

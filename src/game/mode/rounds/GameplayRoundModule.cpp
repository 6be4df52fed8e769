/*
 * Drives the derby's round cycle around one owned processor. A processor is made and built for the
 * current round and its events are hooked to this module; play calls are handed to it, and its
 * events come back out as this module's. Moving on unhooks and closes the old processor, creates
 * the next race and round through the factory, and switches the model over. Play calls and queries
 * accept a missing processor: calls do nothing and queries answer false or empty.
 */
#include "game/mode/rounds/GameplayRoundModule.h"

#include "framework/log/ZLogger.h"
#include "game/mode/rounds/GameplayRoundModuleHelper.h"

namespace {
void LogError(const std::string& text) {
    framework::ZLogger::Log("GameplayRoundModule: " + text, "ModuleLog", framework::LogLevel::Error);
}
}  // namespace

// The processor member still exists while this body runs, so its events can be unhooked.
GameplayRoundModule::~GameplayRoundModule() {
    RemoveProcessorEvents();
}

void GameplayRoundModule::OnBuild() {
    _switchRacerBlastTravelDataList.clear();
    SetFirstRound();
    // The tutorial's first derby starts in play, without matchmaking, introduction or countdown.
    if (!_environment.IsCoreTutorialComplete() && _currentRoundProcessor)
        _currentRoundProcessor->Init();
}

void GameplayRoundModule::OnEnd() {
    DeInitProcessor();
}

// Returns a processor that is built but not initialised; Init is left to the callers. Without a
// race there is no focused racer, and the null is passed on. A null result is logged here, and the
// callers store it, leaving the module without a processor.
std::unique_ptr<IGameplayRoundProcessor> GameplayRoundModule::MakeProcessor(
    const GameplayRoundDataPtr& roundData, const GameplayNormalModeRaceDataPtr& raceData) {
    GameplayRacerDataPtr focused =
        raceData ? raceData->GetFocusedRacerData(Data->NormalModeData->DerbyConfigData->GameMode) : nullptr;
    auto processor =
        GameplayRoundModuleHelper::CreateRoundProcessor(roundData, raceData, focused, _environment);
    if (!processor) {
        LogError("no processor for the round");
        return nullptr;
    }
    processor->Build();
    return processor;
}

void GameplayRoundModule::SetFirstRound() {
    _currentRoundProcessor = MakeProcessor(CurrentRoundData(), Data->NormalModeData->CurrentRaceData());
    AddProcessorEvents();
}

void GameplayRoundModule::SetNextRound() {
    const auto& configs = RoundConfigDataList();
    const GameplayRoundDataPtr current = CurrentRoundData();
    // The list size stands for "not found". With three rounds, a current round at 1 leads to
    // configs[2]; at 2 the test is 3 >= 3 and at "not found" 4 >= 3, so both are refused below, as
    // is an empty list.
    std::size_t index = configs.size();
    for (std::size_t i = 0; i < configs.size(); ++i)
        if (configs[i]->Id == current->ConfigData->Id) {
            index = i;
            break;
        }
    if (index + 1 >= configs.size()) {
        LogError("no round follows \"" + current->ConfigData->Id + "\"");
        return;
    }
    const std::shared_ptr<const RoundConfigData>& next = configs[index + 1];

    NormalModeData& model = *Data->NormalModeData;
    auto raceData = _factory.CreateNextRaceData(*model.DerbyConfigData, *next, current->RewardDataList,
                                                *model.CurrentRaceData(), _environment.GetRaceCount());
    auto roundData = _factory.CreateNextRoundData(next);
    // Both records are made before the model is touched, so a failure leaves its race and round as
    // they were.
    if (!raceData || !roundData) {
        LogError("the next round could not be set up");
        return;
    }
    model.AddNewRace(raceData);
    model.UpdateCurrentRace(raceData);
    model.AddNewRound(roundData);
    // The round is passed in rather than read back from the model, whose current round is switched
    // last.
    _currentRoundProcessor = MakeProcessor(roundData, raceData);
    AddProcessorEvents();
    // Last, so that followers of the round change find the new processor in place.
    model.UpdateCurrentRound(roundData);
}

void GameplayRoundModule::AddProcessorEvents() {
    if (!_currentRoundProcessor)
        return;
    // Makes the call repeatable: each handler is attached once however often this runs.
    RemoveProcessorEvents();
    _currentRoundProcessor->RoundStartedEvent().Add(this, &GameplayRoundModule::OnRoundStarted);
    _currentRoundProcessor->RoundFinishedEvent().Add(this, &GameplayRoundModule::OnRoundFinished);
    _currentRoundProcessor->MoveReachedZeroEvent().Add(this, &GameplayRoundModule::OnMoveReachedZero);
    _currentRoundProcessor->TimeReachedZeroEvent().Add(this, &GameplayRoundModule::OnTimeReachedZero);
}

void GameplayRoundModule::RemoveProcessorEvents() {
    if (!_currentRoundProcessor)
        return;
    _currentRoundProcessor->RoundStartedEvent().Remove(this, &GameplayRoundModule::OnRoundStarted);
    _currentRoundProcessor->RoundFinishedEvent().Remove(this, &GameplayRoundModule::OnRoundFinished);
    _currentRoundProcessor->MoveReachedZeroEvent().Remove(this, &GameplayRoundModule::OnMoveReachedZero);
    _currentRoundProcessor->TimeReachedZeroEvent().Remove(this, &GameplayRoundModule::OnTimeReachedZero);
}

void GameplayRoundModule::DeInitProcessor() {
    if (_currentRoundProcessor)
        _currentRoundProcessor->DeInit();
}

// Initialises the processor and then begins it. InitiateRoundCycle alone only begins, so the
// processor must be initialised before that is called directly.
void GameplayRoundModule::InitiateFirstRoundCycle() {
    if (!_currentRoundProcessor)
        return;
    _currentRoundProcessor->Init();
    InitiateRoundCycle();
}

void GameplayRoundModule::InitiateRoundCycle() {
    if (_currentRoundProcessor)
        _currentRoundProcessor->BeginRound();
}

bool GameplayRoundModule::IsFocusedRacerEliminated() const {
    const auto& race = Data->NormalModeData->CurrentRaceData();
    if (!race)
        return false;
    auto focused = race->GetFocusedRacerData(Data->NormalModeData->DerbyConfigData->GameMode);
    return focused && focused->IsEliminated;
}

// The processor's own rule is asked last, after the last round, an eliminated focused racer and a
// missing processor have been ruled out. An elimination processor then still wants the racer's
// standing within the qualified count.
bool GameplayRoundModule::AllowInitiateNextRoundCycle() {
    if (IsLastRound() || IsFocusedRacerEliminated() || !_currentRoundProcessor)
        return false;
    return _currentRoundProcessor->AllowNextRoundCycle();
}

void GameplayRoundModule::InitiateNextRoundCycle() {
    // Unhooked before closing, so events raised during DeInit do not reach this module. The next
    // processor is then built and hooked up but not begun; that takes a separate
    // InitiateRoundCycle.
    RemoveProcessorEvents();
    DeInitProcessor();
    SetNextRound();
}

// Closes the processor but does not destroy it, since this can run from inside that processor's
// own finished event. Queries therefore still reach it after the cycle has ended.
void GameplayRoundModule::TerminateRoundCycle() {
    RemoveProcessorEvents();
    DeInitProcessor();
    framework::ZExtensions::Raise(RoundCycleTerminatedEvent, this, framework::ZEventArgs{});
}

bool GameplayRoundModule::IsLastRound() const {
    if (RoundDataList().empty() || !CurrentRoundData())
        return false;
    const auto& configs = RoundConfigDataList();
    // Compares pointers, so the current round must hold the very config object in the list; an
    // equal copy would not count. SetNextRound matches by Id instead.
    return !configs.empty() && configs.back() == CurrentRoundData()->ConfigData;
}

bool GameplayRoundModule::IsFirstRound() const {
    if (RoundDataList().empty() || !CurrentRoundData())
        return false;
    return RoundDataList().front() == CurrentRoundData();
}

void GameplayRoundModule::Enqueue(const std::vector<RacerBlastTravelDataPtr>& racerBlastDataList) {
    for (const auto& travel : racerBlastDataList)
        _switchRacerBlastTravelDataList.push_back(travel);
}

void GameplayRoundModule::SwitchConcluded(const std::vector<RacerBlastTravelDataPtr>& racerBlastDataList,
                                          bool hasAllAIsReachedMoveLimit) {
    // The order matters. Travels are queued first, so they are in place when spending the move
    // raises the zero event. The move is spent before the check, so a switch that uses the last
    // move can itself trigger the fast-forward.
    Enqueue(racerBlastDataList);
    ProcessMove();
    if (IsPlayLimitReached(PlayLimitType::Move) && hasAllAIsReachedMoveLimit)
        AllRacersReachedMoveLimit();
}

void GameplayRoundModule::AutoMatchConcluded(const std::vector<RacerBlastTravelDataPtr>& racerBlastDataList,
                                             bool hasAllAIsReachedMoveLimit) {
    SwitchConcluded(racerBlastDataList, hasAllAIsReachedMoveLimit);
}

void GameplayRoundModule::BoosterBlastConcluded(
    const std::vector<RacerBlastTravelDataPtr>& racerBlastDataList) {
    Enqueue(racerBlastDataList);
}

RacerBlastTravelDataPtr GameplayRoundModule::TileBlastTrailReachedHorse() {
    if (_switchRacerBlastTravelDataList.empty())
        return nullptr;
    // Moved out before the pop, which would otherwise destroy the queue's pointer before it could
    // be returned.
    RacerBlastTravelDataPtr travel = std::move(_switchRacerBlastTravelDataList.front());
    _switchRacerBlastTravelDataList.pop_front();
    return travel;
}

// The other half of the check in SwitchConcluded: there the player runs out last, here the
// computer racers do. Whichever side finishes second triggers the fast-forward.
void GameplayRoundModule::AllAIsReachedMoveLimit() {
    if (IsPlayLimitReached(PlayLimitType::Move))
        AllRacersReachedMoveLimit();
}

void GameplayRoundModule::AllRacersReachedMoveLimit() {
    if (_currentRoundProcessor)
        _currentRoundProcessor->AllRacersReachedMoveLimit();
}

void GameplayRoundModule::RacerFinishedRace(int finishedRacerCount) {
    if (_currentRoundProcessor)
        _currentRoundProcessor->RacerFinishedRace(finishedRacerCount);
}

void GameplayRoundModule::AllRacersFinishedRace() {
    if (_currentRoundProcessor)
        _currentRoundProcessor->AllRacersFinishedRace();
}

void GameplayRoundModule::ProcessMove() {
    if (_currentRoundProcessor)
        _currentRoundProcessor->ProcessMove();
}

bool GameplayRoundModule::IsPlayLimitReached(PlayLimitType type) const {
    return _currentRoundProcessor && _currentRoundProcessor->IsPlayLimitReached(type);
}

bool GameplayRoundModule::IsPlayLimitActive(PlayLimitType type) const {
    return _currentRoundProcessor && _currentRoundProcessor->IsPlayLimitActive(type);
}

std::map<PlayLimitType, float> GameplayRoundModule::GetRemainingPlayLimitInfo() const {
    return _currentRoundProcessor ? _currentRoundProcessor->GetRemainingPlayLimitInfo()
                                  : std::map<PlayLimitType, float>{};
}

// The processor's sender and arguments are dropped; followers get this module and whether the
// round is the first.
void GameplayRoundModule::OnRoundStarted(void*, const framework::ZEventArgs&) {
    framework::ZExtensions::Raise(RoundStartedEvent, this, RoundStartedEventArgs(IsFirstRound()));
}

void GameplayRoundModule::OnRoundFinished(void*, const framework::ZEventArgs&) {
    // Read before the event, because a handler may move the derby on and change the current round.
    // The same answer is then told to followers and used for the branch below.
    const bool isLastRound = IsLastRound();
    framework::ZExtensions::Raise(RoundFinishedEvent, this, RoundFinishedEventArgs(isLastRound));
    // The last round only terminates the cycle: neither the elimination event nor an end sound
    // comes from here, even if the focused racer is out.
    if (isLastRound) {
        TerminateRoundCycle();
    } else if (IsFocusedRacerEliminated()) {
        framework::ZExtensions::Raise(FocusedRacerEliminatedEvent, this, framework::ZEventArgs{});
        _environment.PlayAudio("Game_Round_End_Fail_SFXAudioData");
    } else {
        _environment.PlayAudio("Game_Round_End_Success_SFXAudioData");
    }
}

// Unlike the round events, the limit events keep the sender they arrived with.
void GameplayRoundModule::OnMoveReachedZero(void* sender, const MoveReachedZeroEventArgs& args) {
    framework::ZExtensions::Raise(MoveReachedZeroEvent, sender, args);
}

void GameplayRoundModule::OnTimeReachedZero(void* sender, const TimeReachedZeroEventArgs& args) {
    framework::ZExtensions::Raise(TimeReachedZeroEvent, sender, args);
}

// Index of this file:
//   [SECTION] Construction
//   [SECTION] Lifecycle and event wiring
//   [SECTION] Game state
//   [SECTION] Frame step and fast-forward
//   [SECTION] Blast hand-off
//   [SECTION] Finishes and rounds
//   [SECTION] Leaving
//   [SECTION] Results and analytics
#include "game/mode/manager/NormalModeManager.h"

#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "framework/core/ZEnum.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "framework/log/ZLogger.h"
#include "game/mode/race/GameplayMatchCalculator.h"
#include "game/mode/session/GameModeStates.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"

namespace {
// Finds the value's name in the enum's table. A value without an entry comes back as its number in
// digits, so an unlisted 7 gives "7".
template <class E>
std::string EnumName(E value) {
    for (const auto& e : framework::ZEnumTable<E>::entries)
        if (e.value == value)
            return std::string(e.name);
    return std::to_string(static_cast<int>(value));
}
}  // namespace

// [SECTION] Construction ------------------------------------------------------------------------------------
NormalModeManager::NormalModeManager(IGameplayModeEnvironment& environment,
                                     INormalModeManagerServices& services, NormalModeDataFactory& factory,
                                     INormalModeSetupRandom& random)
    : _environment(environment),
      _services(services),
      _factory(factory),
      _random(random),
      _roundFactory(factory) {}

NormalModeManager::~NormalModeManager() {
    // The handlers capture this, so a manager dropped while still registered has to detach them
    // first. The modules are members and still exist while this body runs.
    if (_registered)
        OnUnRegister();
}

// None also stands for a manager whose build found no derby, so callers can compare states without
// a null check.
GameState NormalModeManager::CurrentGameState() const {
    return _normalModeData ? _normalModeData->StateData->State : GameState::None;
}

// [SECTION] Lifecycle and event wiring ----------------------------------------------------------------------

void NormalModeManager::OnBuild() {
    _isAllModulesReady = false;
    // Counted before the derby data is made, because the data takes the count further down: with 4
    // stored, it is created with 5.
    if (_services.IsIntroduceDerbyTutorialComplete())
        _services.IncreaseStat(StatType::RaceCount);
    const auto derbyConfig = _services.CurrentDerbyConfigData();
    // On this way out _roundModule stays null, and that is the test by which OnBegin, OnReBegin,
    // OnRegister, OnUnRegister and OnEnd do nothing.
    if (!derbyConfig) {
        framework::ZLogger::Log("NormalModeManager: no derby to play", "ManagerLog",
                                framework::LogLevel::Warning);
        return;
    }
    const auto opponents = _services.CurrentDerbyAIConfigDataList();
    _normalModeData =
        _factory.CreateNormalModeData(derbyConfig, opponents, PlayerBoosterConfigData(*derbyConfig),
                                      _services.GetStat(StatType::RaceCount));
    if (!_normalModeData)
        return;  // the factory has logged why
    // One id for the whole derby; all the analytics records sent from here carry it, so it has to
    // exist before the first of them goes out below.
    _analyticId = _random.NewGuid();
    _services.SetAnalyticId(_analyticId);
    // The counter goes up before the multiplier record reads it, so the record includes this
    // derby: a second-tier count of 3 is sent as 4.
    switch (_services.GetDerbyMultiplier()) {
        case 2:
            _services.IncreaseStat(StatType::Multiplierx2Count);
            break;
        case 3:
            _services.IncreaseStat(StatType::Multiplierx3Count);
            break;
        default:
            _services.IncreaseStat(StatType::Multiplierx1Count);
            break;
    }
    SendDerbyMultiplierStatsEvent(_analyticId);
    SendDerbyStartEvent(_analyticId);

    // The round module and the player processor serve the whole derby. The race and AI modules
    // belong to one round, so they are made in a method of their own that OnCheckeredFlagOpened
    // can call again.
    _roundModule = std::make_unique<GameplayRoundModule>(
        std::make_shared<GameplayRoundModuleData>(_normalModeData), _roundFactory, _environment);
    _playerProcessorModule = std::make_unique<GameplayPlayerProcessorModule>(
        std::make_shared<GameplayPlayerProcessorModuleData>(
            *_normalModeData, _services.BoardTileConfigDataLookup(), _environment.EventBus(),
            _environment.FirstTimeUserEvents()),
        BoardRandom{_random.BoardSource(), _random.BoardSource()});
    CreateRoundBasedModules();
    _roundModule->Build();
    _playerProcessorModule->Build();
    _raceModule->Build();
    _aiProcessorModule->Build();
}

std::shared_ptr<const BoosterConfigData> NormalModeManager::PlayerBoosterConfigData(
    const DerbyConfigData& derby) const {
    // A derby that sets the player's start gives the booster kind the player races with; otherwise the
    // player races with the active booster item.
    for (const auto& start : derby.RacerStartConfigDataList)
        if (start && start->RacerType == RacerType::Player) {
            if (start->BoosterData)
                if (auto config = _services.GetBoosterConfigData(start->BoosterData->BoosterType))
                    return config;
            // Only the first player entry counts. If it names no booster, or a kind without a
            // configuration, the search ends here and the active booster is used.
            break;
        }
    return _services.ActiveBoosterConfigData();
}

// Binds the race and AI modules to whatever round and race are current at the time of the call, so
// a new match must already be the current one. Assigning the pointers destroys the former modules;
// their handlers have to be removed and the modules ended before that.
void NormalModeManager::CreateRoundBasedModules() {
    const auto& round = _normalModeData->CurrentRoundData();
    const auto& race = _normalModeData->CurrentRaceData();
    _raceModule = std::make_unique<GameplayRaceModule>(
        std::make_shared<GameplayRaceModuleData>(round, race, _normalModeData->DerbyConfigData->GameMode),
        _environment);
    // A derby without a board configuration leaves the dimensions at their default values.
    BoardDimensionsConfigData dimensions{};
    if (const auto& board = _normalModeData->DerbyConfigData->BoardConfigData)
        dimensions = board->DimensionsData;
    _aiProcessorModule = std::make_unique<GameplayAIProcessorModule>(
        std::make_shared<GameplayAIProcessorModuleData>(round, race, dimensions), _environment, _random);
}

void NormalModeManager::OnBegin() {
    if (!_roundModule)
        return;
    _roundModule->Begin();
    _playerProcessorModule->Begin();
    _raceModule->Begin();
    _aiProcessorModule->Begin();
    // Raised once all four modules have begun, because Update and the fast-forward handler use
    // them without null checks. The id given with the frame callback is what OnEnd and StopPlaying
    // later use to remove it.
    _isAllModulesReady = true;
    _services.AddUpdateFunction(UPDATE_FUNCTION_ID, [this](float dt) { Update(dt); });
}

// Only passes the call on to the modules: subscriptions, the ready flag and the frame callback
// stay as they are.
void NormalModeManager::OnReBegin() {
    if (!_roundModule)
        return;
    _roundModule->ReBegin();
    _playerProcessorModule->ReBegin();
    _raceModule->ReBegin();
    _aiProcessorModule->ReBegin();
}

void NormalModeManager::OnRegister() {
    // A second registration would overwrite the tokens, leaving the first set of handlers attached
    // with no way to remove them.
    if (!_roundModule || _registered)
        return;
    _roundModule->Register();
    _playerProcessorModule->Register();
    _raceModule->Register();
    _aiProcessorModule->Register();
    AddRoundEvents();
    AddRoundBasedEvents();
    _tokens.fastForward =
        _services.GameFastForwardRequestedEvent().Add([this](float t) { OnGameFastForwardRequested(t); });
    _registered = true;
}

void NormalModeManager::OnUnRegister() {
    // Reached through the lifecycle, from StopPlaying and from the destructor. The first call
    // clears _registered, and later ones return here.
    if (!_roundModule || !_registered)
        return;
    _roundModule->UnRegister();
    _playerProcessorModule->UnRegister();
    _raceModule->UnRegister();
    _aiProcessorModule->UnRegister();
    RemoveRoundEvents();
    RemoveRoundBasedEvents();
    _services.GameFastForwardRequestedEvent().Remove(_tokens.fastForward);
    _registered = false;
}

void NormalModeManager::OnEnd() {
    if (!_roundModule)
        return;
    // The frame callback goes first, so no further tick reaches modules that have ended.
    _services.RemoveUpdateFunction(UPDATE_FUNCTION_ID);
    _roundModule->End();
    _playerProcessorModule->End();
    _raceModule->End();
    _aiProcessorModule->End();
}

// These five handlers sit on the round module, which is kept from round to round, so a change of
// round leaves them alone. Each token is stored because Remove needs the one that Add returned.
void NormalModeManager::AddRoundEvents() {
    auto& r = *_roundModule;
    _tokens.roundStarted =
        r.RoundStartedEvent.Add([this](void*, const RoundStartedEventArgs&) { OnRoundStarted(); });
    _tokens.roundFinished =
        r.RoundFinishedEvent.Add([this](void*, const RoundFinishedEventArgs&) { OnRoundFinished(); });
    _tokens.cycleTerminated = r.RoundCycleTerminatedEvent.Add(
        [this](void*, const framework::ZEventArgs&) { OnRoundCycleTerminated(); });
    _tokens.raceFinished =
        r.RaceFinishedEvent.Add([this](void*, const framework::ZEventArgs&) { RaceFinished(); });
    _tokens.eliminated = r.FocusedRacerEliminatedEvent.Add(
        [this](void*, const framework::ZEventArgs&) { OnFocusedRacerEliminated(); });
}

void NormalModeManager::RemoveRoundEvents() {
    auto& r = *_roundModule;
    r.RoundStartedEvent.Remove(_tokens.roundStarted);
    r.RoundFinishedEvent.Remove(_tokens.roundFinished);
    r.RoundCycleTerminatedEvent.Remove(_tokens.cycleTerminated);
    r.RaceFinishedEvent.Remove(_tokens.raceFinished);
    r.FocusedRacerEliminatedEvent.Remove(_tokens.eliminated);
}

// This set is taken down and put up again at each change of round. The race and AI modules are new
// objects by then, but the player processor is the same one: without the removal its handlers
// would pile up, and in the second round one switch would be handed on twice.
void NormalModeManager::AddRoundBasedEvents() {
    _tokens.raceRacerFinished = _raceModule->RacerFinishedRaceEvent.Add(
        [this](void*, const RacerFinishedRaceEventArgs& e) { OnRacerFinishedRace(e); });
    _tokens.allFinished = _raceModule->AllRacersFinishedEvent.Add(
        [this](void*, const framework::ZEventArgs&) { OnAllRacersFinished(); });
    auto& p = *_playerProcessorModule;
    _tokens.switchConcluded = p.SwitchConcludedEvent.Add(
        [this](GameplayPlayerProcessorModule*, const SwitchConcludedEventArgs& e) { OnSwitchConcluded(e); });
    _tokens.autoMatch = p.AutoMatchConcludedEvent.Add(
        [this](GameplayPlayerProcessorModule*, const AutoMatchConcludedEventArgs& e) {
            OnAutoMatchConcluded(e);
        });
    _tokens.boosterBlast = p.BoosterBlastConcludedEvent.Add(
        [this](GameplayPlayerProcessorModule*, const BoosterBlastConcludedEventArgs& e) {
            OnBoosterBlastConcluded(e);
        });
    _tokens.aiMatch = _aiProcessorModule->AIMatchConcludedEvent.Add(
        [this](void*, const AIMatchConcludedEventArgs& e) { OnAIMatchConcluded(e); });
    _tokens.aiMoveLimit = _aiProcessorModule->AllAIsReachedMoveLimitEvent.Add(
        [this](void*, const framework::ZEventArgs&) { _roundModule->AllAIsReachedMoveLimit(); });
}

void NormalModeManager::RemoveRoundBasedEvents() {
    _raceModule->RacerFinishedRaceEvent.Remove(_tokens.raceRacerFinished);
    _raceModule->AllRacersFinishedEvent.Remove(_tokens.allFinished);
    _playerProcessorModule->SwitchConcludedEvent.Remove(_tokens.switchConcluded);
    _playerProcessorModule->AutoMatchConcludedEvent.Remove(_tokens.autoMatch);
    _playerProcessorModule->BoosterBlastConcludedEvent.Remove(_tokens.boosterBlast);
    _aiProcessorModule->AIMatchConcludedEvent.Remove(_tokens.aiMatch);
    _aiProcessorModule->AllAIsReachedMoveLimitEvent.Remove(_tokens.aiMoveLimit);
}

// [SECTION] Game state --------------------------------------------------------------------------------------

void NormalModeManager::ChangeGameState(GameState state) {
    if (!_normalModeData)
        return;  // no derby could be made (logged when building): there is no state to change
    auto& data = *_normalModeData->StateData;
    framework::ZLogger::Log("GameState: ChangeState: " + EnumName(data.State) + " -> " + EnumName(state),
                            "ManagerLog", framework::LogLevel::Log);
    data.ChangeState(state);
}

void NormalModeManager::InitiateMatchmakingState() {
    ChangeGameState(GameState::Matchmaking);
}

// The state changes before the event is raised, so a listener that asks for the current state
// already sees Play.
void NormalModeManager::InitiateGameplayState() {
    ChangeGameState(GameState::Play);
    RequestBeginGameplayEvent event;
    _environment.EventBus().Raise(event);
}

// The race enters its Begin state at once, while the first round cycle waits for
// kRacerIntroductionDelay.
void NormalModeManager::InitiateRacerIntroduction() {
    RequestShowGameplayProgressInfoEvent event;
    _environment.EventBus().Raise(event);
    _raceModule->ChangeState(RaceState::Begin);
    framework::ZMono::Call([this] { InitiateFirstRound(); }, kRacerIntroductionDelay, _lifetime);
}

void NormalModeManager::InitiateFirstRound() {
    // This call arrives after a delay, and the player may have left the derby in the meantime.
    if (_hasLeft)
        return;
    _roundModule->InitiateFirstRoundCycle();
}

void NormalModeManager::InitiateGameEndState() {
    ChangeGameState(GameState::End);
    _services.OnGameEndReached();
}

void NormalModeManager::TerminateGameplay() {
    // The end of a last round can come here after RaceFinished has already ended the game. Testing
    // for End in both places keeps OnGameEndReached from running a second time.
    if (CurrentGameState() != GameState::End)
        InitiateGameEndState();
}

// Runs on the round module's event and also directly from OnRacerFinishedRace when the player
// finishes. With rounds still to play it changes nothing.
void NormalModeManager::RaceFinished() {
    if (_normalModeData->IsCurrentRoundLast() && CurrentGameState() != GameState::End)
        InitiateGameEndState();
}

// [SECTION] Frame step and fast-forward ---------------------------------------------------------------------

void NormalModeManager::Update(float elapsedTime) {
    // The ready flag is down while OnCheckeredFlagOpened replaces the race and AI modules, so a
    // tick during the swap cannot touch them.
    if (!_isAllModulesReady || _hasLeft)
        return;
    if (_raceModule->AllowProcessRacerMovements())
        _raceModule->ProcessRacerMovements(elapsedTime);
    const auto& round = _normalModeData->CurrentRoundData();
    if (!round)
        return;
    // The AI is stepped in three round states only, and not once the time limit is reached.
    // Movement above does not depend on this: with the time up in InProgress, racers can still be
    // moved while the AI stands still.
    const RoundState state = round->StateData->State;
    if ((state == RoundState::InProgress || state == RoundState::LastChance ||
         state == RoundState::FastForward) &&
        !_roundModule->IsPlayLimitReached(PlayLimitType::Time))
        _aiProcessorModule->Update(elapsedTime);
}

void NormalModeManager::OnGameFastForwardRequested(float fastForwardTime) {
    if (!_isAllModulesReady || _hasLeft)
        return;
    // The AI goes first because its matches reach the race module through OnAIMatchConcluded. Any
    // that it concludes in this step are then handed over before the race itself is advanced by
    // the same time.
    if (_aiProcessorModule->AllowFastForward())
        _aiProcessorModule->FastForward(fastForwardTime);
    if (_raceModule->AllowFastForward())
        _raceModule->FastForward(fastForwardTime);
}

// [SECTION] Blast hand-off ----------------------------------------------------------------------------------

std::vector<RacerBlastTravelDataPtr> NormalModeManager::PlayerTravels(
    const std::vector<MatchGroupData>& groups) const {
    // All groups are flattened into one list, so the calculator sees no borders between them:
    // groups of 3 and 4 tiles become 7 entries. Without a focused racer, or one without a horse,
    // the multiplier is a neutral 1.0.
    std::vector<std::shared_ptr<const BoardTileScriptableConfigData>> tiles;
    for (const auto& group : groups)
        for (const auto& tile : group.BlastTileDataList)
            tiles.push_back(tile.BoardTileData.ConfigData);
    const auto focused = FocusedRacer();
    const float multiplier = focused && focused->HorseData ? focused->HorseData->MatchMultiplier : 1.0f;
    return GameplayMatchCalculator::CalculateRacerBlastTravelData(multiplier, tiles,
                                                                  _environment.GetRacerConfigData());
}

// A switch that has no match result is still reported to the round module, with an empty travel
// list. The travels are not sent to the race here; that waits for OnTileBlastTrailReachedHorse.
void NormalModeManager::OnSwitchConcluded(const SwitchConcludedEventArgs& args) {
    std::vector<RacerBlastTravelDataPtr> travels;
    if (args.SwitchMatchResultData)
        travels = PlayerTravels(args.SwitchMatchResultData->MatchGroupDataList);
    _roundModule->SwitchConcluded(travels, _aiProcessorModule->HasAllAIsReachedMoveLimit());
}

void NormalModeManager::OnAutoMatchConcluded(const AutoMatchConcludedEventArgs& args) {
    _roundModule->AutoMatchConcluded(PlayerTravels(args.AutoMatchResultData.MatchGroupDataList),
                                     _aiProcessorModule->HasAllAIsReachedMoveLimit());
}

// Either the affect data or its group list may be absent, and both cases give an empty list of
// travels. Unlike a switch or an auto match, a booster blast is reported without the AI move
// limit.
void NormalModeManager::OnBoosterBlastConcluded(const BoosterBlastConcludedEventArgs& args) {
    std::vector<RacerBlastTravelDataPtr> travels;
    if (args.BoosterBlastAffectData && args.BoosterBlastAffectData->MatchGroupDataList)
        travels = PlayerTravels(*args.BoosterBlastAffectData->MatchGroupDataList);
    _roundModule->BoosterBlastConcluded(travels);
}

// An AI blast has no list of board tiles, just a length and one tile configuration, so it uses the
// calculator's length form. It goes straight to the race module, with no trail to wait for.
void NormalModeManager::OnAIMatchConcluded(const AIMatchConcludedEventArgs& args) {
    if (!args.AIRacerData || !args.AIBlastData || !args.AIBlastData->DefaultBoardTileConfigData)
        return;
    const float multiplier =
        args.AIRacerData->HorseData ? args.AIRacerData->HorseData->MatchMultiplier : 1.0f;
    auto travel = GameplayMatchCalculator::CalculateRacerBlastTravelData(
        args.AIBlastData->BlastLength, multiplier, *args.AIBlastData->DefaultBoardTileConfigData,
        _environment.GetRacerConfigData());
    _raceModule->ProcessAIBlast(*args.AIRacerData, travel);
}

void NormalModeManager::OnTileBlastTrailReachedHorse() {
    if (_hasLeft)
        return;
    // The second half of a player's blast. The conclusion handlers gave the travels to the round
    // module; the race receives what that module returns when the trail arrives, and nothing when
    // the result is empty.
    if (auto travel = _roundModule->TileBlastTrailReachedHorse())
        _raceModule->ProcessGameplayAction(travel);
}

void NormalModeManager::OnBoardShiftCompleted() {
    if (_hasLeft)
        return;
    // The limits are read now and not when the blast concluded, so whatever was used up during the
    // shift is included.
    _playerProcessorModule->OnBoardShiftCompleted(_roundModule->GetRemainingPlayLimitInfo(),
                                                  _roundModule->IsPlayLimitReached(PlayLimitType::Move),
                                                  _aiProcessorModule->HasAllAIsReachedMoveLimit());
}

void NormalModeManager::OnSwitchDeniedCompleted() {
    if (_hasLeft)
        return;
    // Passes the remaining limit and the AI move limit as after a board shift, but not whether the
    // player's move limit is reached.
    _playerProcessorModule->OnSwitchDeniedCompleted(_roundModule->GetRemainingPlayLimitInfo(),
                                                    _aiProcessorModule->HasAllAIsReachedMoveLimit());
}

void NormalModeManager::OnBoosterCancelled() {
    if (_hasLeft)
        return;
    _playerProcessorModule->OnBoosterCancelled();
}

// [SECTION] Finishes and rounds -----------------------------------------------------------------------------

void NormalModeManager::OnRacerFinishedRace(const RacerFinishedRaceEventArgs& args) {
    if (_hasLeft)
        return;
    const auto& round = _normalModeData->CurrentRoundData();
    // A finish reported before the round is under way or after its end is dropped here, so it
    // cannot reach the payout below.
    if (!round || round->StateData->State == RoundState::None || round->StateData->State == RoundState::End)
        return;
    // Finishers are counted afresh from the race data instead of being kept in a running total:
    // with three of five racers flagged, the round module gets 3.
    int finished = 0;
    for (const auto& racer : _normalModeData->CurrentRaceData()->RacerDataList)
        if (racer->DidFinish)
            ++finished;
    _roundModule->RacerFinishedRace(finished);
    const auto& racer = args.RacerData;
    const bool isPlayer = racer && racer->RacerType == RacerType::Player;
    // An event can name the player without DidFinish being set. This block is then skipped, while
    // the results and the camera switch below still apply.
    if (isPlayer && racer->DidFinish) {
        _playerProcessorModule->PlayerRacerFinishedRace();
        _raceModule->EndRace();
        SendDerbyRoundEvents();
        RaceFinished();
    }
    if (isPlayer) {
        // Rewards, win or loss and trophies are settled in the last round only; a player finishing
        // an earlier round just has that round's statistics sent.
        if (_normalModeData->IsCurrentRoundLast())
            DistributeGameResultData();
        // The state is read again because the calls above may have ended the round since the first
        // test.
        if (round->StateData->State != RoundState::End && !_services.IsCoreTutorialActive())
            _services.SwitchBaseCamera(false);
    }
    FinishedRacerListUpdatedEvent.Raise();
    // One racer without DidFinish is enough to hold the second event back: with four of five home,
    // only the list update is raised.
    bool all = true;
    for (const auto& r : _normalModeData->CurrentRaceData()->RacerDataList)
        all = all && r->DidFinish;
    if (all)
        AllRacersFinishedEvent.Raise();
}

// Answers the race module's own event, apart from the AllRacersFinishedEvent that this manager
// raises for its listeners in OnRacerFinishedRace.
void NormalModeManager::OnAllRacersFinished() {
    _roundModule->AllRacersFinishedRace();
}

void NormalModeManager::OnRoundStarted() {
    _raceModule->StartRace();
    _playerProcessorModule->ModuleMatchInitiateCycle();
}

void NormalModeManager::OnRoundFinished() {
    _playerProcessorModule->ModuleMatchTerminateCycle();
}

void NormalModeManager::OnRoundCycleTerminated() {
    if (_hasLeft)
        return;
    // In the last round the game ends here. In an earlier one, a terminated cycle means that no
    // next round follows, so the player is sent to the lobby after a delay. The elimination is
    // recorded before TerminateGameplay, so statistics and the save are done by the time the state
    // becomes End.
    if (_normalModeData->IsCurrentRoundLast()) {
        // Out in a last round that eliminates: the derby ends as an elimination, without results.
        if (_roundModule->IsFocusedRacerEliminated())
            OnFocusedRacerEliminated();
        TerminateGameplay();
        return;
    }
    framework::ZMono::Call([this] { _services.ChangeSceneToLobby(); }, kEliminatedReturnToLobbyDelay,
                           _lifetime);
}

// Both the round module's event and OnRoundCycleTerminated lead here, possibly for the same
// elimination. ReportDerbyEnd sets the round's flag, so the second call returns early and one loss
// is counted, not two.
void NormalModeManager::OnFocusedRacerEliminated() {
    if (_hasLeft)
        return;
    const auto& round = _normalModeData->CurrentRoundData();
    if (round && round->IsSendDerbyFinishedAnalyticEvent)
        return;  // already counted for this round
    DistributeGameResultStatsData(false);
    ReportDerbyEnd(DerbyFinishType::Eliminated);
    if (_environment.AllowSaveRepositories())
        _environment.SaveRepositories();
}

void NormalModeManager::OnCheckeredFlagOpened() {
    if (_hasLeft)
        return;
    // When no next round is allowed, the round module is told to end its cycle, and the choice
    // between game end and lobby is left to OnRoundCycleTerminated.
    if (!_roundModule->AllowInitiateNextRoundCycle()) {
        _roundModule->TerminateRoundCycle();
        return;
    }
    // The order of the swap matters. Frame steps are switched off first, then the handlers are
    // removed and the old modules ended while they still exist. The new match is made current
    // before CreateRoundBasedModules reads the round and race from it; done earlier, the new
    // modules would be tied to the round just played. Handlers come last because they attach to
    // the new modules.
    _isAllModulesReady = false;
    _playerProcessorModule->DeInitRoundBasedModules();
    RemoveRoundBasedEvents();
    EndRoundBasedModules();
    // The next match is derived from the last one in the list, which therefore must not be empty.
    auto match = _factory.CreateNextMatchData(*_normalModeData->MatchDataList().back());
    _normalModeData->AddNewMatch(match);
    _normalModeData->UpdateCurrentMatch(match);
    _roundModule->InitiateNextRoundCycle();
    _playerProcessorModule->InitRoundBasedModules();
    CreateRoundBasedModules();
    // The new modules are taken through build, begin and register by hand, since the manager's own
    // lifecycle calls came before they existed.
    _raceModule->Build();
    _aiProcessorModule->Build();
    _raceModule->Begin();
    _aiProcessorModule->Begin();
    _raceModule->Register();
    _aiProcessorModule->Register();
    AddRoundBasedEvents();
    _isAllModulesReady = true;
}

// Unregisters before ending, the order the container also uses for the whole manager. The pointers
// stay set: the old modules are freed when CreateRoundBasedModules assigns new ones.
void NormalModeManager::EndRoundBasedModules() {
    _raceModule->UnRegister();
    _aiProcessorModule->UnRegister();
    _raceModule->End();
    _aiProcessorModule->End();
}

void NormalModeManager::OnCheckeredFlagClosedMiddle() {
    if (_hasLeft)
        return;
    // There may be no processor for the round; the race is put back to Begin either way.
    if (auto* processor = _roundModule->CurrentRoundProcessor())
        processor->Init();
    _raceModule->ChangeState(RaceState::Begin);
}

void NormalModeManager::OnCheckeredFlagClosed() {
    if (_hasLeft)
        return;
    // Starts the cycle of a later round, so OnCheckeredFlagOpened must have swapped the modules by
    // now. The first round starts through InitiateFirstRound instead.
    _roundModule->InitiateRoundCycle();
}

// [SECTION] Leaving -----------------------------------------------------------------------------------------

void NormalModeManager::LeaveGame() {
    if (_hasLeft)
        return;
    // Set before anything else: flag callbacks, finishes and delayed calls test it, so whatever
    // the steps below set off is ignored, and a second call returns above.
    _hasLeft = true;
    const auto& round = _normalModeData->CurrentRoundData();
    // A derby already counted (finished or eliminated) is not lost a second time.
    if (!_outcomeRecorded)
        DistributeGameResultStatsData(false);
    // Two separate marks are in play: _outcomeRecorded covers the win and loss statistics, the
    // round's flag covers the analytics. After a finished last round both are set, so leaving from
    // the result adds neither a loss nor a Quit record.
    if (round && !round->IsSendDerbyFinishedAnalyticEvent)
        ReportDerbyEnd(DerbyFinishType::Quit);
    _services.StopRaceAudio();
    if (_environment.AllowSaveRepositories())
        _environment.SaveRepositories();
    // The scene change takes a moment; the derby the player has left must not run on in it, or a finish
    // there would pay out a reward and count a win on top of the loss.
    StopPlaying();
    _services.EndCurrentDerby();
}

// Detaches the modules and stops the frame step but does not end the modules; that remains for
// OnEnd.
void NormalModeManager::StopPlaying() {
    _isAllModulesReady = false;
    _services.RemoveUpdateFunction(UPDATE_FUNCTION_ID);
    OnUnRegister();
}

void NormalModeManager::ReturnToLobby() {
    // Pending delayed calls are stopped first, so that a lobby return already scheduled by
    // OnRoundCycleTerminated does not ask for a second scene change.
    framework::ZMono::StopAllCallbacks();
    _services.ChangeSceneToLobby();
}

// [SECTION] Results and analytics ---------------------------------------------------------------------------

GameplayRacerDataPtr NormalModeManager::FocusedRacer() const {
    const auto& race = _normalModeData->CurrentRaceData();
    return race ? race->GetFocusedRacerData(_normalModeData->DerbyConfigData->GameMode) : nullptr;
}

std::string NormalModeManager::MatchTypeName() const {
    return EnumName(_normalModeData->DerbyConfigData->DerbyMode);
}

int NormalModeManager::DerbyNumber() const {
    return _services.GetStat(StatType::RaceCount) + 1;
}

void NormalModeManager::DistributeGameResultData() {
    const auto focused = FocusedRacer();
    if (!focused)
        return;
    const int standing = focused->Standing;
    const auto& round = _normalModeData->CurrentRoundData();
    // Standings count from 1 and the list from 0: third place takes entry 2. With three rewards,
    // fourth place gets none, and neither does a standing of 0.
    if (standing >= 1 && static_cast<int>(round->RewardDataList.size()) >= standing)
        _services.GiveReward(round->RewardDataList[standing - 1], true);
    DistributeGameResultStatsData(standing == 1);
    if (standing == 1)
        _services.RefillBoosterItemForPlayDerby();
    DistributeTrophyRewards(standing);
    // Marks the round as reported once the payout is done, so a later elimination or departure in
    // it sends no record of its own.
    ReportDerbyEnd(DerbyFinishType::Finished);
}

// Sets the mark that stops LeaveGame from adding a loss but does not test it, so a caller must
// make sure that the outcome has not been counted yet.
void NormalModeManager::DistributeGameResultStatsData(bool isWinner) {
    _outcomeRecorded = true;
    if (isWinner) {
        _services.IncreaseStat(StatType::WinCount);
        _services.IncreaseStat(StatType::WinStreak);
        _services.SetStat(StatType::LoseStreak, 1);
    } else {
        _services.IncreaseStat(StatType::LoseCount);
        _services.IncreaseStat(StatType::LoseStreak);
        _services.SetStat(StatType::WinStreak, 1);
    }
}

void NormalModeManager::DistributeTrophyRewards(int playerStanding) {
    // No trophies are given until the core tutorial is complete. After that, a standing without a
    // table entry leaves the player's count unchanged.
    if (!_environment.IsCoreTutorialComplete())
        return;
    if (const auto trophies = _services.GetTrophyReward(playerStanding))
        _services.IncreaseTrophy(*trophies, false);
}

// The single gate for the Finished, Eliminated and Quit endings. The flag is set before sending,
// so whichever ending comes first in a round is the one reported, and later ones are dropped.
void NormalModeManager::ReportDerbyEnd(DerbyFinishType type) {
    const auto& round = _normalModeData->CurrentRoundData();
    if (!round || round->IsSendDerbyFinishedAnalyticEvent)
        return;
    round->IsSendDerbyFinishedAnalyticEvent = true;
    SendDerbyFinishedEvent(_analyticId, type);
    SendDerbyCommonStatsEvent(_analyticId);
}

void NormalModeManager::SendDerbyMultiplierStatsEvent(const std::string& analyticId) {
    _services.SendMultiplierStats({analyticId, _services.GetStat(StatType::Multiplierx1Count),
                                   _services.GetStat(StatType::Multiplierx2Count),
                                   _services.GetStat(StatType::Multiplierx3Count)});
}

void NormalModeManager::SendDerbyStartEvent(const std::string& analyticId) {
    _services.SendDerbyStart({analyticId, DerbyNumber(), _services.ActiveHorseId(),
                              _environment.GetSavedActiveHorseStamina(), MatchTypeName()});
}

void NormalModeManager::SendDerbyRoundEvents() {
    const auto focused = FocusedRacer();
    const auto& match = _normalModeData->CurrentMatchData();
    if (!focused || !match)
        return;
    DerbyRoundStatsAnalytics stats;
    stats.AnalyticId = _analyticId;
    // The round is used without a null test because OnRacerFinishedRace, the caller, has already
    // returned if there is none.
    stats.RoundId = _normalModeData->CurrentRoundData()->ConfigData->Id;
    stats.ElapsedDuration = focused->TotalElapsedDuration;
    stats.Standing = focused->Standing;
    stats.BoosterId =
        focused->BoosterData && focused->BoosterData->ConfigData ? focused->BoosterData->ConfigData->Id : "";
    stats.BoosterCount = match->UsedBoosterCount;
    stats.MatchMoveCount = match->MatchMoveCount;
    stats.BlastLengthCounts = match->BlastTileInfoInOrder();
    _services.SendDerbyRoundStats(stats);

    // A tile type missing from the dictionary was not used in this match and counts as 0; the same
    // goes for created tiles below.
    auto used = [&](BoardTileType t) {
        auto it = match->UsedSpecialTileCountDict.find(t);
        return it == match->UsedSpecialTileCountDict.end() ? 0 : it->second;
    };
    auto created = [&](BoardTileType t) {
        auto it = match->CreatedSpecialTileCountDict.find(t);
        return it == match->CreatedSpecialTileCountDict.end() ? 0 : it->second;
    };
    auto combo = [&](BoardTileType a, BoardTileType b) {
        // Pairs are looked up with the lower enum value first, so the order of the arguments does
        // not matter: values 5 and 3 are searched as (3, 5). A pair that is not found counts as 0.
        if (static_cast<int>(b) < static_cast<int>(a))
            std::swap(a, b);
        for (const auto& [pair, count] : match->SpecialTileComboCountDict)
            if (pair.first == a && pair.second == b)
                return count;
        return 0;
    };
    using T = BoardTileType;
    RoundPowerUpStatsAnalytics power;
    power.AnalyticId = _analyticId;
    power.UsedBombCount = used(T::Bomb);
    // The analytics call these rockets, while the board's tile type is Arrow; the combination
    // fields below follow the same mapping.
    power.UsedRocketCount = used(T::Arrow);
    power.UsedThunderCount = used(T::Thunder);
    power.CreatedBombCount = created(T::Bomb);
    power.CreatedRocketCount = created(T::Arrow);
    power.CreatedThunderCount = created(T::Thunder);
    power.RocketRocket = combo(T::Arrow, T::Arrow);
    power.RocketBomb = combo(T::Arrow, T::Bomb);
    power.RocketThunder = combo(T::Arrow, T::Thunder);
    power.BombBomb = combo(T::Bomb, T::Bomb);
    power.BombThunder = combo(T::Bomb, T::Thunder);
    power.ThunderThunder = combo(T::Thunder, T::Thunder);
    _services.SendRoundPowerUpStats(power);
}

void NormalModeManager::SendDerbyFinishedEvent(const std::string& analyticId, DerbyFinishType type) {
    _services.SendDerbyFinished({analyticId, type, DerbyNumber(), MatchTypeName()});
}

void NormalModeManager::SendDerbyCommonStatsEvent(const std::string& analyticId) {
    DerbyCommonStatsAnalytics data;
    data.AnalyticId = analyticId;
    const auto mode = _normalModeData->DerbyConfigData->GameMode;
    // The time is added up over all races of the derby, while the standing comes from the current
    // race alone: races of 40 and 35 seconds report 75. A race without a focused racer adds
    // nothing.
    for (const auto& race : _normalModeData->RaceDataList())
        if (auto focused = race->GetFocusedRacerData(mode))
            data.TotalElapsedDuration += focused->TotalElapsedDuration;
    if (auto focused = FocusedRacer())
        data.Standing = focused->Standing;
    _services.SendDerbyCommonStats(data);
}

/*
 * Connects the player's input and the game mode to the match module of the current round. Pointer
 * events go down to the match module while a round is running, and its results come back as events
 * that are raised again here and on the event bus. The match module is replaced for each new
 * round, while the input manager and its subscriptions stay, so the match events must be detached
 * from the old module and attached to the new one.
 */
#include "game/rules/match/GameplayPlayerProcessorModule.h"

#include "engine/core/GameObject.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/match/GameplayBusEvents.h"

GameplayPlayerProcessorModule::GameplayPlayerProcessorModule(
    std::shared_ptr<GameplayPlayerProcessorModuleData> data, BoardRandom random)
    : ZModule(std::move(data)), _random(random) {}

GameplayPlayerProcessorModule::~GameplayPlayerProcessorModule() = default;

// Takes the match record that is current at the time of the call, so each round needs a new
// module. The lambdas hold plain pointers to the derby data and to this processor, and both must
// outlive the module.
std::unique_ptr<GameplayMatchModule> GameplayPlayerProcessorModule::MakeMatchModule() {
    auto& derby = *Data->NormalModeData;
    auto data = std::make_shared<GameplayMatchModuleData>(derby.CurrentMatchData(), derby.PlayerBoosterData(),
                                                          *Data->Tiles, *Data->EventBus);
    IGameplayDerbyData* derbyData = &derby;
    data->IsRaceEnded = [derbyData] { return derbyData->IsRaceEnded(); };
    data->ResetInput = [this] {
        if (_input)
            _input->SetResetState();
    };
    data->FirstTimeUserEvents = Data->FirstTimeUserEvents;
    return std::make_unique<GameplayMatchModule>(std::move(data), _random);
}

void GameplayPlayerProcessorModule::OnBuild() {
    _ready = false;
    // The scene may have no input manager. The pointer is then null, which is why each use of it
    // is tested.
    _input = engine::GameObject::FindObjectOfType<GameInputManager>();
    if (_input)
        _input->Build();
    _matchModule = MakeMatchModule();
    _matchModule->Build();
}

void GameplayPlayerProcessorModule::OnBegin() {
    if (_input)
        _input->Begin();
    _matchModule->Begin();
    _ready = true;
    // During the Core part the board takes swipes before its first animation has ended.
    if (_input && Data->FirstTimeUserEvents && Data->FirstTimeUserEvents->IsCoreTutorialPartInProgress())
        _input->AllowUpdateTileSelectionInput = true;
}

void GameplayPlayerProcessorModule::OnReBegin() {
    if (_input)
        _input->ReBegin();
    _matchModule->ReBegin();
}

void GameplayPlayerProcessorModule::OnRegister() {
    if (_input)
        _input->Register();
    _matchModule->Register();
    // A lambda cannot be found again by object and method, so the token is kept for removing it in
    // OnUnRegister.
    _gameStateToken = Data->NormalModeData->GameStateChangedEvent().Add([this] { OnGameStateChanged(); });
    if (_input) {
        _input->LeftMouseButtonClickedEvent.Add(this, &GameplayPlayerProcessorModule::OnPressed);
        _input->LeftMouseButtonDownEvent.Add(this, &GameplayPlayerProcessorModule::OnHeld);
        _input->LeftMouseButtonReleasedEvent.Add(this, &GameplayPlayerProcessorModule::OnSwiped);
    }
    AddMatchEvents();
}

void GameplayPlayerProcessorModule::OnUnRegister() {
    if (_input)
        _input->UnRegister();
    _matchModule->UnRegister();
    Data->NormalModeData->GameStateChangedEvent().Remove(_gameStateToken);
    _gameStateToken = {};
    if (_input) {
        _input->LeftMouseButtonClickedEvent.Remove(this, &GameplayPlayerProcessorModule::OnPressed);
        _input->LeftMouseButtonDownEvent.Remove(this, &GameplayPlayerProcessorModule::OnHeld);
        _input->LeftMouseButtonReleasedEvent.Remove(this, &GameplayPlayerProcessorModule::OnSwiped);
    }
    RemoveMatchEvents();
}

void GameplayPlayerProcessorModule::OnEnd() {
    if (_input)
        _input->End();
    _matchModule->End();
}

void GameplayPlayerProcessorModule::AddMatchEvents() {
    _matchModule->SwitchConcludedEvent.Add(this, &GameplayPlayerProcessorModule::OnSwitchConcluded);
    _matchModule->AutoMatchConcludedEvent.Add(this, &GameplayPlayerProcessorModule::OnAutoMatchConcluded);
    _matchModule->BoosterBlastConcludedEvent.Add(this,
                                                 &GameplayPlayerProcessorModule::OnBoosterBlastConcluded);
}

void GameplayPlayerProcessorModule::RemoveMatchEvents() {
    _matchModule->SwitchConcludedEvent.Remove(this, &GameplayPlayerProcessorModule::OnSwitchConcluded);
    _matchModule->AutoMatchConcludedEvent.Remove(this, &GameplayPlayerProcessorModule::OnAutoMatchConcluded);
    _matchModule->BoosterBlastConcludedEvent.Remove(this,
                                                    &GameplayPlayerProcessorModule::OnBoosterBlastConcluded);
}

// Detaches the handlers first, so nothing the module raises while shutting down is forwarded. The
// ended module stays in place until InitRoundBasedModules replaces it.
void GameplayPlayerProcessorModule::DeInitRoundBasedModules() {
    RemoveMatchEvents();
    _matchModule->UnRegister();
    _matchModule->End();
}

// Must follow DeInitRoundBasedModules, because the assignment destroys the previous module. The
// new one starts with fresh members, including its count of fruitless regenerations, and gets its
// handlers last.
void GameplayPlayerProcessorModule::InitRoundBasedModules() {
    _matchModule = MakeMatchModule();
    _matchModule->Build();
    _matchModule->Begin();
    _matchModule->Register();
    AddMatchEvents();
}

void GameplayPlayerProcessorModule::ModuleMatchInitiateCycle() {
    _matchModule->InitiateMatchCycle();
}
void GameplayPlayerProcessorModule::PlayerRacerFinishedRace() {
    _matchModule->PlayerRacerFinishedRace();
}
void GameplayPlayerProcessorModule::OnBoosterCancelled() {
    _matchModule->CancelActivatedBooster();
}

// Like the two handlers below, ignores the pointer unless a round is running; the match module
// itself checks only its own state.
void GameplayPlayerProcessorModule::OnPressed(GameInputManager*, const LeftMouseButtonClickedEventArgs& e) {
    if (Data->NormalModeData->IsRoundRunning())
        _matchModule->InitiateGameplayAction(e.BoardTileData);
}

void GameplayPlayerProcessorModule::OnHeld(GameInputManager*, const LeftMouseButtonDownEventArgs& e) {
    if (Data->NormalModeData->IsRoundRunning())
        _matchModule->ProcessGameplayAction(e.BoardTileData);
}

void GameplayPlayerProcessorModule::OnSwiped(GameInputManager*, const LeftMouseButtonReleasedEventArgs& e) {
    if (Data->NormalModeData->IsRoundRunning())
        _matchModule->ConcludeGameplayAction(e.BoardTileData, e.InputDirection);
}

// Every change of game state closes tile selection. The next settled board opens it again in
// OnBoardShiftCompleted.
void GameplayPlayerProcessorModule::OnGameStateChanged() {
    if (_input)
        _input->AllowUpdateTileSelectionInput = false;
}

// Opens tile selection, lets the match module settle the board with the cascade check on, reports
// to the tutorial and finally ends the cycle if play is over.
void GameplayPlayerProcessorModule::OnBoardShiftCompleted(const PlayLimitMap& remaining,
                                                          bool playerMoveLimitReached,
                                                          bool allAIsAtMoveLimit) {
    if (_input)
        _input->AllowUpdateTileSelectionInput = true;
    _matchModule->OnBoardShiftCompleted(remaining, allAIsAtMoveLimit, true);
    // A settle that leaves nothing to blast (a regeneration too) is the filled board the tutorial waits for.
    IGameplayFirstTimeUserEvents* events = Data->FirstTimeUserEvents.get();
    if (events) {
        const BoardData* board = _matchModule->MatchData().BoardData.get();
        if ((!board || board->AutoMatchGroupDataList.empty()) && events->IsTutorialActive())
            events->ReportBoardFillCompletedStepAction();
    }
    auto& derby = *Data->NormalModeData;
    // Comes last because it overrides whatever state the match module has just chosen. It skips
    // AllowTerminateMatchCycle, so a player at the move limit ends in None even if a cascade has
    // just set SelectionVerified.
    if (!derby.IsRoundRunning() || playerMoveLimitReached || !derby.IsGameInPlay())
        _matchModule->TerminateMatchCycle();
}

// A denied switch blasts nothing, so the board goes back to default and the next state is picked
// without a cascade check or a search for moves.
void GameplayPlayerProcessorModule::OnSwitchDeniedCompleted(const PlayLimitMap& remaining,
                                                            bool allAIsAtMoveLimit) {
    _matchModule->BoardProcessorModule().SetBoardToDefault();
    _matchModule->ActivateNextMatchStateByPlayLimit(remaining, allAIsAtMoveLimit);
}

// The guarded way to end the cycle: in the middle of a board step the call does nothing, and the
// caller is not told.
void GameplayPlayerProcessorModule::ModuleMatchTerminateCycle() {
    if (_matchModule->AllowTerminateMatchCycle())
        _matchModule->TerminateMatchCycle();
}

void GameplayPlayerProcessorModule::OnSwitchConcluded(GameplayMatchModule*,
                                                      const SwitchConcludedEventArgs& e) {
    // True also for a switch that made no match; its result then carries MatchResult::Denied. Only
    // a swipe without a valid target takes the other branch, which sends a bus event without a
    // result and does not raise the event of this class.
    if (e.IsSwitchVerified) {
        SwitchConcludedEvent.Raise(this, e);
        Data->EventBus->Raise(SwitchGameplayActionEvent{e.SwitchMatchResultData});
    } else {
        Data->EventBus->Raise(SwitchGameplayActionEvent{});
    }
}

void GameplayPlayerProcessorModule::OnAutoMatchConcluded(GameplayMatchModule*,
                                                         const AutoMatchConcludedEventArgs& e) {
    if (!e.AutoMatchResultData.IsAutoMatched)
        return;
    AutoMatchConcludedEvent.Raise(this, e);
    Data->EventBus->Raise(AutoMatchGameplayActionEvent{e.AutoMatchResultData});
}

void GameplayPlayerProcessorModule::OnBoosterBlastConcluded(GameplayMatchModule*,
                                                            const BoosterBlastConcludedEventArgs& e) {
    // The affect data may be null and is passed on as it is.
    BoosterBlastConcludedEvent.Raise(this, e);
    Data->EventBus->Raise(BoosterBlastGameplayActionEvent{e.BoosterBlastAffectData});
}

/*
 * Turns presses, releases and booster calls into changes of the board, each guarded by the match
 * state kept in the shared record. A press selects a tile. Its release checks the switch, counts
 * statistics, lets the board processor update the board and raises an event with the result. The
 * state then stays off WaitingInput until the presentation reports back through
 * OnBoardShiftCompleted, which picks the next state, runs a waiting cascade or regenerates a board
 * without moves. The sub-modules work on the same BoardData as this module, so the order of calls
 * within a step matters.
 */
#include "game/rules/match/GameplayMatchModule.h"

#include "engine/core/Console.h"

#include <fmt/format.h>
#include <cfloat>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/log/ZLogger.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/Match3BoardGenerator.h"
#include "game/rules/match/GameplayBusEvents.h"

GameplayMatchModule::GameplayMatchModule(std::shared_ptr<GameplayMatchModuleData> data, BoardRandom random)
    : ZModule(std::move(data)), _random(random) {}

// The hook's lambda captures this, so it must not outlive the module. After OnUnRegister the id is
// 0 and nothing is left to remove.
GameplayMatchModule::~GameplayMatchModule() {
    if (_frameHook)
        engine::Application::RemoveHook(_frameHook);
}

// The three sub-modules are built around the one record and its board. The booster module reports
// its finished effects through the two callbacks, which lead to OnBoosterBlastCompleted and
// OnBoosterColorChangeCompleted.
void GameplayMatchModule::OnBuild() {
    _isAllModulesReady = false;
    auto& record = *Data->MatchData;
    _switchVerify = std::make_unique<GameplaySwitchVerifyModule>(
        std::make_shared<GameplaySwitchVerifyModuleData>(record.BoardData, record.MatchConfigData));
    _boardProcessor = std::make_unique<GameplayBoardProcessorModule>(
        std::make_shared<GameplayBoardProcessorModuleData>(record.BoardData, *Data->Tiles, Data->MatchData),
        _random);
    _booster = std::make_unique<GameplayBoosterModule>(
        std::make_shared<GameplayBoosterModuleData>(Data->PlayerBoosterData, Data->MatchData,
                                                    record.BoardData, Data->MatchData,
                                                    Data->FirstTimeUserEvents),
        [this] { OnBoosterBlastCompleted(); }, [this] { OnBoosterColorChangeCompleted(); });
    _switchVerify->Build();
    _boardProcessor->Build();
    _booster->Build();
}

void GameplayMatchModule::OnBegin() {
    _switchVerify->Begin();
    _boardProcessor->Begin();
    _booster->Begin();
    _isAllModulesReady = true;
}

void GameplayMatchModule::OnReBegin() {
    _switchVerify->ReBegin();
    _boardProcessor->ReBegin();
    _booster->ReBegin();
}

void GameplayMatchModule::OnRegister() {
    _switchVerify->Register();
    _boardProcessor->Register();
    _booster->Register();
    _hintTimer.OnStop.Add(this, &GameplayMatchModule::OnHintStopped);
    // An id of 0 means no hook. The test keeps a repeated registration from adding a second hook,
    // which would advance the hint timer twice per frame.
    if (!_frameHook)
        _frameHook = engine::Application::AddHook(engine::FramePhase::Timers,
                                                  [this] { Update(engine::Time::deltaTime()); });
}

void GameplayMatchModule::OnUnRegister() {
    _switchVerify->UnRegister();
    _boardProcessor->UnRegister();
    _booster->UnRegister();
    _hintTimer.OnStop.Remove(this, &GameplayMatchModule::OnHintStopped);
    if (_frameHook)
        engine::Application::RemoveHook(_frameHook);
    // Cleared so that a later OnRegister adds a new hook and the destructor does not remove this
    // one again.
    _frameHook = 0;
}

void GameplayMatchModule::OnEnd() {
    // Stops the timer directly instead of through StopHint, so ending the module raises no hide
    // request.
    _hintTimer.StopTimer(false);
    _switchVerify->End();
    _boardProcessor->End();
    _booster->End();
}

void GameplayMatchModule::Update(float deltaTime) {
    _hintTimer.Update(deltaTime);
}

void GameplayMatchModule::ChangeState(MatchState state) {
    // Formatted only when the channel is on: states change several times per move.
    if (framework::ZLogger::AllowLog("ModuleLog"))
        framework::ZLogger::Log(
            fmt::format("GameplayMatchModule: ChangeState: {} -> {}", ToString(State()), ToString(state)),
            "ModuleLog");
    Data->MatchData->ChangeState(state);
}

void GameplayMatchModule::StartHint() {
    _hintTimer.StartTimer(kIdleDurationBeforeHandShow, kIdleDurationBeforeHandShow, false);
}

// Raises the hide request on each call, whether or not a hint is showing, so listeners must accept
// repeats: a matched switch raises it twice within ConcludeGameplayAction.
void GameplayMatchModule::StopHint() {
    Data->MatchData->MatchHelperHideRequestedEvent.Raise();
    _hintTimer.StopTimer(false);
}

// Runs when the idle timer stops and asks for the hint to be shown. While the tutorial holds the
// hint the request is dropped, not postponed; the next chance comes with another StartHint.
void GameplayMatchModule::OnHintStopped(framework::ZTimer*, float) {
    if (const IGameplayFirstTimeUserEvents* events = Data->FirstTimeUserEvents.get();
        events && events->IsHintHeld())
        return;
    Data->MatchData->MatchHelperShowRequestedEvent.Raise();
}

// Without a tutorial, or in a step that names no switch cells, every cell is allowed. Only a step
// with cells narrows the choice.
bool GameplayMatchModule::IsCellAllowedByTutorial(const BoardTileIndexData& cell) const {
    const IGameplayFirstTimeUserEvents* events = Data->FirstTimeUserEvents.get();
    if (!events)
        return true;
    std::optional<GameplayTutorialSwitchCells> cells = events->CurrentSwitchStepCells();
    return !cells || cells->Contains(cell.ColumnIndex, cell.RowIndex);
}

// InitialBoardShift is not WaitingInput, so presses are refused until OnBoardShiftCompleted has
// chosen the next state.
void GameplayMatchModule::InitiateMatchCycle() {
    StopHint();
    ChangeState(MatchState::InitialBoardShift);
}

// Accepts a press only on a tile, in WaitingInput and on a cell the tutorial allows. Any other
// press drops the whole gesture through ResetInput, if one is set, and never reaches the switch
// module.
void GameplayMatchModule::InitiateGameplayAction(BoardTileData* boardTileData) {
    if (boardTileData && State() == MatchState::WaitingInput &&
        IsCellAllowedByTutorial(boardTileData->IndexData)) {
        StopHint();
        _switchVerify->InitiateSwitch(boardTileData);
        return;
    }
    if (Data->ResetInput)
        Data->ResetInput();
}

void GameplayMatchModule::ProcessGameplayAction(BoardTileData* boardTileData) {
    if (boardTileData && State() == MatchState::WaitingInput &&
        IsCellAllowedByTutorial(boardTileData->IndexData))
        StopHint();
}

// Counts each group once by its size and gives the booster one step of progress per tile, by that
// tile's colour. A group of five adds 1 to the count of size 5 and five single steps of progress.
void GameplayMatchModule::CountGroups(const std::vector<MatchGroupData>& groups) {
    auto& record = *Data->MatchData;
    for (const auto& group : groups)
        record.CountBlastGroup(static_cast<int>(group.BlastTileDataList.size()));
    for (const auto& group : groups)
        for (const auto& blasted : group.BlastTileDataList)
            _booster->IncreaseBoosterProgress(blasted.BoardTileData.TileColorType(), 1);
}

// Handles the release of a gesture. Depending on the state it gives the tile to the active booster
// or tries a switch; in other states it only hides the hint.
void GameplayMatchModule::ConcludeGameplayAction(BoardTileData* boardTileData,
                                                 InputDirection inputDirection) {
    StopHint();
    if (!boardTileData)
        return;
    // Here the released tile is the booster's target and the swipe direction plays no part.
    if (State() == MatchState::ActivatingBooster) {
        if (_booster->AllowProcessActivatedBooster())
            _booster->ProcessActivatedBooster(*boardTileData);
        return;
    }
    if (State() != MatchState::WaitingInput)
        return;
    auto& board = *Data->MatchData->BoardData;
    // Only the tile of this gesture's own accepted press may start the switch.
    if (board.SelectedBoardTileData != boardTileData)
        return;

    SwitchValidationData target = _switchVerify->IsSwitchValid(*boardTileData, inputDirection);
    // A tutorial step that waits for one switch takes a swipe onto its own cells only, and ignores every
    // other swipe without a word: no move is spent and the hint stays hidden.
    if (Data->FirstTimeUserEvents) {
        std::optional<GameplayTutorialSwitchCells> cells =
            Data->FirstTimeUserEvents->CurrentSwitchStepCells();
        // Only the target is tested, since InitiateGameplayAction tested the pressed cell. An
        // invalid target also ends here, so the refusal below, with its event and new hint timer,
        // is not reached during such a step.
        if (cells && (!target.IsSwitchValid || !cells->Contains(target.ColumnIndex, target.RowIndex))) {
            board.SetSelectedBoardTileData(nullptr);
            return;
        }
    }
    if (!target.IsSwitchValid) {
        board.SetSelectedBoardTileData(nullptr);
        // A refused swipe leaves the state at WaitingInput. No later callback picks a state for
        // it, so the idle hint has to be restarted here.
        SwitchConcludedEvent.Raise(this, SwitchConcludedEventArgs{false, std::nullopt});
        StartHint();
        return;
    }
    _switchVerify->SetSwitchedBoardTileData(target);
    SwitchMatchResultData result = _switchVerify->CheckSwitchMatched();
    StopHint();
    auto& record = *Data->MatchData;
    // Denied means the switch was possible but made no match. It costs no move and changes no
    // statistics; OnSwitchDeniedCompleted of the player processor later picks the next state.
    if (result.MatchResult != MatchResult::Denied) {
        ChangeState(MatchState::SelectionVerified);
        ++record.MatchMoveCount;
        CountGroups(result.MatchGroupDataList);
        _boardProcessor->UpdateBoardAfterMatch(result);
        ReportSwitchToTutorial(result);
        // Each blasted tile that is not Default counts as one used special tile: a group of two
        // Default tiles and a Bomb adds 1 to Bomb.
        for (const auto& group : result.MatchGroupDataList)
            for (const auto& blasted : group.BlastTileDataList)
                if (blasted.BoardTileData.TileType() != BoardTileType::Default)
                    ++record.UsedSpecialTileCountDict[blasted.BoardTileData.TileType()];
        // A combination needs special tiles on both sides of the switch. FindCombo returns null
        // for a pair it has no entry for, and then nothing is counted.
        if (result.SelectedBoardTileData && result.SwitchedBoardTileData &&
            result.SelectedBoardTileData->TileType() != BoardTileType::Default &&
            result.SwitchedBoardTileData->TileType() != BoardTileType::Default) {
            if (int* combo = record.FindCombo(result.SelectedBoardTileData->TileType(),
                                              result.SwitchedBoardTileData->TileType()))
                ++*combo;
        }
    } else {
        ChangeState(MatchState::SelectionDenied);
    }
    board.SetSelectedBoardTileData(nullptr);
    // The result is moved into the event, so everything that reads it must come before this line.
    SwitchConcludedEvent.Raise(this, SwitchConcludedEventArgs{true, std::move(result)});
}

// Reports the switched pair first, then one event per group of exactly three or five tiles. Groups
// of three and four tiles together send only the event for three. Cascades are not reported, as
// ProcessAutoMatch does not call this.
void GameplayMatchModule::ReportSwitchToTutorial(const SwitchMatchResultData& result) {
    IGameplayFirstTimeUserEvents* events = Data->FirstTimeUserEvents.get();
    if (!events || !events->IsTutorialActive())
        return;
    if (result.SelectedBoardTileData && result.SwitchedBoardTileData)
        events->ReportSwitchStepAction(result.SelectedBoardTileData->IndexData,
                                       result.SwitchedBoardTileData->IndexData);
    for (const auto& group : result.MatchGroupDataList) {
        if (group.BlastTileDataList.size() == 3)
            events->SendFirstTimeUserEvent(kThreeTilesBlastEventName);
        else if (group.BlastTileDataList.size() == 5)
            events->SendFirstTimeUserEvent(kFiveWayMatchBlastEventName);
    }
}

// Called when the board animation has ended. Picks the next state from the play limit, then, if
// asked to check, either starts the waiting cascade or makes sure that the board still has a move.
void GameplayMatchModule::OnBoardShiftCompleted(const PlayLimitMap& remaining, bool allAIsAtMoveLimit,
                                                bool checkCascade) {
    auto& board = *Data->MatchData->BoardData;
    const bool cascade = checkCascade && !board.AutoMatchGroupDataList.empty();
    _boardProcessor->SetBoardToDefault();
    // A cascade's blast snapshots this same board as it starts, a moment later; a second copy before it
    // would be overwritten unread.
    if (!cascade)
        _boardProcessor->UpdateBoardDataOnBlast();
    // Comes before the cascade, whose own state then replaces this one. With no moves left and
    // groups waiting, listeners hear WaitingOpponent and then SelectionVerified, so the last
    // move's cascade still plays.
    ActivateNextMatchStateByPlayLimit(remaining, allAIsAtMoveLimit);
    if (!checkCascade)
        return;
    if (cascade) {
        ProcessAutoMatch();
        return;
    }
    // The hint found when the board settled is usually still a move; only without one is the board searched.
    if (BoardHelper::IsValidSwitch(board.CurrentTileDataArray, board.CachedValidSelectedBoardTileData,
                                   board.CachedValidSwitchedBoardTileData) ||
        Match3BoardGenerator::HasPossibleMoves(board.CurrentTileDataArray))
        return;
    // Past the limit the board stays as it is, in the state chosen above. Only RegenerateBoard
    // resets the count, so this module does not regenerate again.
    if (_fruitlessRegenerations >= kMaxFruitlessRegenerations)
        return;  // said once when the limit was reached
    RegenerateBoard();
}

// Replaces the whole board, refreshes the blast snapshot to match it and locks input. BoardLocked
// replaces the state just chosen by OnBoardShiftCompleted, so no press is accepted on the new
// tiles before the next state is picked.
void GameplayMatchModule::RegenerateBoard() {
    auto& board = *Data->MatchData->BoardData;
    Match3BoardGenerator generator(*Data->Tiles, _random);
    board.UpdateBoardTileDataArray(generator.GenerateBoard(board, BoardTileState::Spawning));
    board.UpdateBoardTileDataArrayOnBlast();
    // The hint must point at a move of the new board, not at tiles that are gone.
    auto [first, second] = BoardHelper::FindValidSelectedAndSwitchedTiles(board.CurrentTileDataArray);
    if (first && second) {
        board.SetCachedValidSwitchBoardTiles(first, second);
        _fruitlessRegenerations = 0;
    } else {
        board.ResetCachedValidSwitchBoardTiles();
        // Counts only an unbroken run, as a board with a move sets it back to 0. The third failure
        // in a row makes it 3 and logs once; after that OnBoardShiftCompleted no longer calls this
        // method.
        if (++_fruitlessRegenerations == kMaxFruitlessRegenerations)
            engine::Console::Error(
                "GameplayMatchModule: RegenerateBoard: " + std::to_string(_fruitlessRegenerations) +
                " regenerated boards in a row have no move; the board \"" +
                (board.ConfigData ? board.ConfigData->Id : std::string()) +
                "\" is not regenerated again this round");
    }
    board.SetSelectedBoardTileData(nullptr);
    StopHint();
    ChangeState(MatchState::BoardLocked);
    Data->EventBus->Raise(RegenerateBoardGameplayEvent{});
}

// With a Move limit the remaining moves decide; otherwise the end of the race does, and a missing
// IsRaceEnded counts as a race still running. FLT_MIN is the smallest positive normal float, so
// the test means above zero: 1 left gives WaitingInput, 0 gives WaitingOpponent.
void GameplayMatchModule::ActivateNextMatchStateByPlayLimit(const PlayLimitMap& remaining, bool) {
    bool waiting;
    if (auto it = remaining.find(PlayLimitType::Move); it != remaining.end())
        waiting = it->second > FLT_MIN;
    else
        waiting = !(Data->IsRaceEnded && Data->IsRaceEnded());
    if (waiting) {
        StartHint();
        ChangeState(MatchState::WaitingInput);
    } else {
        StopHint();
        ChangeState(MatchState::WaitingOpponent);
    }
}

// Handles a cascade like a matched switch, but adds no move, no combination and no tutorial
// report.
void GameplayMatchModule::ProcessAutoMatch() {
    StopHint();
    ChangeState(MatchState::SelectionVerified);
    auto& record = *Data->MatchData;
    // The board processor fills the list afresh with the next cascade's groups.
    AutoMatchResultData result{true, std::move(record.BoardData->AutoMatchGroupDataList)};
    // A moved-from vector has no guaranteed content, while others test this list with empty() to
    // detect a cascade. Both the move and the clear must come before UpdateBoardAfterAutoMatch,
    // which fills the list again.
    record.BoardData->AutoMatchGroupDataList.clear();
    CountGroups(result.MatchGroupDataList);
    _boardProcessor->UpdateBoardAfterAutoMatch(result);
    for (const auto& group : result.MatchGroupDataList)
        for (const auto& blasted : group.BlastTileDataList)
            if (blasted.BoardTileData.TileType() != BoardTileType::Default)
                ++record.UsedSpecialTileCountDict[blasted.BoardTileData.TileType()];
    AutoMatchConcludedEvent.Raise(this, AutoMatchConcludedEventArgs{std::move(result)});
}

void GameplayMatchModule::ActivateBooster() {
    // Asked here too, so a call outside its states changes nothing.
    if (!_booster->AllowActivateBooster())
        return;
    StopHint();
    ChangeState(MatchState::ActivatingBooster);
    // Tries the booster at once without a tile. While the state stays ActivatingBooster, a release
    // in ConcludeGameplayAction can supply the target.
    if (_booster->AllowProcessActivatedBooster())
        _booster->ProcessActivatedBooster();
}

void GameplayMatchModule::ProcessActivatedBooster(const BoardTileData& boardTileData) {
    if (_booster->AllowProcessActivatedBooster())
        _booster->ProcessActivatedBooster(boardTileData);
}

void GameplayMatchModule::OnBoosterBlastCompleted() {
    StopHint();
    ChangeState(MatchState::UsingBooster);
    // The cast gives null when the affect data is missing or of another kind. The board is then
    // left alone, but the event is still raised, so its handlers must accept null data.
    auto blast = std::dynamic_pointer_cast<GameplayBoosterBlastAffectData>(
        Data->MatchData->BoardData->BoosterAffectData);
    if (blast)
        _boardProcessor->UpdateBoardAfterBoosterBlast(*blast);
    BoosterBlastConcludedEvent.Raise(this, BoosterBlastConcludedEventArgs{blast});
}

void GameplayMatchModule::OnBoosterColorChangeCompleted() {
    StopHint();
    ChangeState(MatchState::UsingBooster);
    auto change = std::dynamic_pointer_cast<GameplayBoosterColorChangeAffectData>(
        Data->MatchData->BoardData->BoosterAffectData);
    if (change)
        _boardProcessor->UpdateBoardAfterBoosterColorChange(*change);
    // Goes straight to the bus, unlike the blast, whose event the player processor forwards. The
    // change may be null here too.
    Data->EventBus->Raise(BoosterColorChangeGameplayActionEvent{change});
}

// Returns to WaitingInput without asking the play limit again.
void GameplayMatchModule::CancelActivatedBooster() {
    if (!_booster->AllowCancelActivatedBooster())
        return;
    StartHint();
    ChangeState(MatchState::WaitingInput);
}

// Acts only while the player could move. During a running step nothing happens here; in a round
// without a Move limit, ActivateNextMatchStateByPlayLimit sees the race end once that step has
// finished.
void GameplayMatchModule::PlayerRacerFinishedRace() {
    if (State() != MatchState::WaitingInput)
        return;
    _boardProcessor->SetBoardToDefault();
    StopHint();
    ChangeState(MatchState::WaitingOpponent);
}

// True in the states that wait for the player or the opponent, false while a switch, cascade or
// booster effect is running. TerminateMatchCycle does not ask this itself; callers that need the
// check make it first.
bool GameplayMatchModule::AllowTerminateMatchCycle() const {
    MatchState s = State();
    return s == MatchState::WaitingInput || s == MatchState::ActivatingBooster ||
           s == MatchState::WaitingOpponent;
}

void GameplayMatchModule::TerminateMatchCycle() {
    ChangeState(MatchState::None);
}

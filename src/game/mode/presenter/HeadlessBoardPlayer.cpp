/*
 * Every move passes IsWaitingForInput first, which also establishes that the match module exists,
 * so the code behind that check uses it without a null test. SwipeFirstMatch only picks a pair of
 * cells and leaves the move to Swipe.
 */
#include "game/mode/presenter/HeadlessBoardPlayer.h"

#include <cstdlib>

#include "game/mode/manager/NormalModeManager.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"

namespace {
// Null while the manager has no player module; IsWaitingForInput then answers false.
GameplayMatchModule* Match(const NormalModeManager& manager) {
    auto* player = manager.PlayerProcessorModule();
    return player ? player->MatchModule() : nullptr;
}
}  // namespace

bool HeadlessBoardPlayer::IsWaitingForInput(const NormalModeManager& manager) {
    const auto& data = manager.NormalModeData();
    const auto* match = Match(manager);
    return data && match && data->IsRoundRunning() && match->State() == MatchState::WaitingInput;
}

bool HeadlessBoardPlayer::Swipe(NormalModeManager& manager, BoardTileIndexData from, BoardTileIndexData to) {
    if (!IsWaitingForInput(manager))
        return false;
    auto* match = Match(manager);
    const auto& grid = match->MatchData().BoardData->CurrentTileDataArray;
    BoardTileData* tile = grid.At(from);
    const int dc = to.ColumnIndex - from.ColumnIndex;
    const int dr = to.RowIndex - from.RowIndex;
    // The steps must add up to one: (2,3) to (3,3) gives 1, a diagonal 2, the same cell 0. The
    // target serves only to give the direction; its tile is not looked up here.
    if (!tile || std::abs(dc) + std::abs(dr) != 1)
        return false;
    // One of dc and dr is zero here, so the test order cannot matter. A rising row index means Up.
    const InputDirection direction = dc > 0   ? InputDirection::Right
                                     : dc < 0 ? InputDirection::Left
                                     : dr > 0 ? InputDirection::Up
                                              : InputDirection::Down;
    match->InitiateGameplayAction(tile);
    match->ProcessGameplayAction(tile);
    match->ConcludeGameplayAction(tile, direction);
    // True means the swipe was handed over, not that it matched.
    return true;
}

bool HeadlessBoardPlayer::SwipeFirstMatch(NormalModeManager& manager) {
    if (!IsWaitingForInput(manager))
        return false;
    const auto& grid = Match(manager)->MatchData().BoardData->CurrentTileDataArray;
    const auto [selected, switched] = BoardHelper::FindValidSelectedAndSwitchedTiles(grid);
    if (!selected || !switched)
        return false;
    return Swipe(manager, selected->IndexData, switched->IndexData);
}

bool HeadlessBoardPlayer::UseBooster(NormalModeManager& manager) {
    if (!IsWaitingForInput(manager))
        return false;
    auto* match = Match(manager);
    if (!match->BoosterModule().AllowActivateBooster())
        return false;
    match->ActivateBooster();
    return true;
}

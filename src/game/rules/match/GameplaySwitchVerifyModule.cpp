/*
 * Works on two tiles the board itself remembers, the selected and the switched one, so the steps
 * pass state through the board data and not through this class. A swap is first played out on a
 * trial grid with copies of both tiles, and the match checker looks at that grid alone. The live
 * grid and tiles are written only after groups were found, which is why a denied switch needs no
 * undoing.
 */
#include "game/rules/match/GameplaySwitchVerifyModule.h"

#include "engine/core/Console.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/match/MatchChecker.h"

void GameplaySwitchVerifyModule::InitiateSwitch(BoardTileData* boardTileData) {
    if (Data && Data->BoardData)
        Data->BoardData->SetSelectedBoardTileData(boardTileData);
}

SwitchValidationData GameplaySwitchVerifyModule::IsSwitchValid(const BoardTileData& boardTileData,
                                                               InputDirection inputDirection) const {
    SwitchValidationData result;
    result.ColumnIndex = boardTileData.IndexData.ColumnIndex;
    result.RowIndex = boardTileData.IndexData.RowIndex;
    // Rows grow upwards: from column 3, row 4, Up gives row 5 and Left gives column 2. The cell is
    // returned even when it is off the board, so read IsSwitchValid before using it.
    switch (inputDirection) {
        case InputDirection::Up:
            ++result.RowIndex;
            break;
        case InputDirection::Down:
            --result.RowIndex;
            break;
        case InputDirection::Left:
            --result.ColumnIndex;
            break;
        case InputDirection::Right:
            ++result.ColumnIndex;
            break;
    }
    result.IsSwitchValid =
        Data && Data->BoardData &&
        Data->BoardData->CurrentTileDataArray.Contains(result.ColumnIndex, result.RowIndex);
    return result;
}

void GameplaySwitchVerifyModule::SetSwitchedBoardTileData(const SwitchValidationData& switchValidationData) {
    if (!Data || !Data->BoardData)
        return;
    BoardData& board = *Data->BoardData;
    // Expects a cell that IsSwitchValid accepted. If the cell holds no tile, CheckSwitchMatched
    // reports the missing switched tile and returns an empty result.
    board.SetSwitchedBoardTileData(
        board.CurrentTileDataArray.At(switchValidationData.ColumnIndex, switchValidationData.RowIndex));
}

SwitchMatchResultData GameplaySwitchVerifyModule::CheckSwitchMatched() {
    SwitchMatchResultData result;
    if (!Data || !Data->BoardData) {
        engine::Console::Error("GameplaySwitchVerifyModule: CheckSwitchMatched: there is no board");
        return result;
    }
    BoardData& board = *Data->BoardData;
    BoardTileData* selected = board.SelectedBoardTileData;
    BoardTileData* switched = board.SwitchedBoardTileData;
    if (!selected || !switched) {
        engine::Console::Error("GameplaySwitchVerifyModule: CheckSwitchMatched: the switch has no " +
                               std::string(selected ? "switched" : "selected") + " tile");
        return result;
    }
    // Both cells and positions are saved before the swap, because writing the first tile's new
    // place would otherwise lose the value the second one needs.
    const BoardTileIndexData selectedCell = selected->IndexData, switchedCell = switched->IndexData;
    const engine::Vec2 selectedPosition = selected->Position, switchedPosition = switched->Position;

    // The trial board holds the live tiles but for copies of the two switched ones in each other's place.
    BoardTileGrid& grid = board.CurrentTileDataArray;
    _trialBoardTileDataArray.AssignShallowCopyOf(grid);
    // Copies, because the trial grid shares its other tiles with the live one; changing the index
    // on the originals would alter the live board before the outcome is known.
    BoardTileData selectedCopy(*selected);
    selectedCopy.SetIndexData(switchedCell);
    selectedCopy.Position = switchedPosition;
    BoardTileData switchedCopy(*switched);
    switchedCopy.SetIndexData(selectedCell);
    switchedCopy.Position = selectedPosition;
    BoardTileData& trialSelected = _trialBoardTileDataArray.Emplace(
        switchedCell.ColumnIndex, switchedCell.RowIndex, std::move(selectedCopy));
    BoardTileData& trialSwitched = _trialBoardTileDataArray.Emplace(
        selectedCell.ColumnIndex, selectedCell.RowIndex, std::move(switchedCopy));

    {
        // The checker reads its board from a file-level pointer, so the scope has to cover the
        // call; its end puts the earlier board back.
        const MatchChecker::BoardScope working(_trialBoardTileDataArray);
        result.MatchGroupDataList =
            MatchChecker::CheckForMatch(trialSelected, trialSwitched, board.TileDataArrayOnBlast);
    }

    if (!result.MatchGroupDataList.empty()) {
        // The grid cell and the tile's own index both say where a tile is, so they change
        // together.
        grid.Swap(selectedCell, switchedCell);
        selected->SetIndexData(switchedCell);
        switched->SetIndexData(selectedCell);
        selected->Position = switchedPosition;
        switched->Position = selectedPosition;
        result.MatchResult = selected->IsSpecial() && switched->IsSpecial() ? MatchResult::SpecialComboMatch
                                                                            : MatchResult::DefaultMatch;
    }
    // Filled for a denied switch too. After a match the tiles already carry their new cells and
    // positions.
    result.SelectedBoardTileData.emplace(*selected);
    result.SwitchedBoardTileData.emplace(*switched);
    return result;
}

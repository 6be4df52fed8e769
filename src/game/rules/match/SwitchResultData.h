#pragma once
// The records a switch and a cascade step hand from the board rules to the game mode and the board
// presentation.
#include <optional>
#include <vector>

#include "game/rules/board/BoardTileData.h"
#include "game/rules/match/MatchGroupData.h"
#include "game/rules/match/MatchResult.h"

// Where a swipe points. The cell is kept also when it lies off the board.
struct SwitchValidationData {
    bool IsSwitchValid = false;
    int ColumnIndex = 0;
    int RowIndex = 0;
};

struct SwitchMatchResultData {
    ::MatchResult MatchResult = ::MatchResult::Denied;
    // Empty when denied.
    std::vector<MatchGroupData> MatchGroupDataList;
    // Copies of the two tiles taken after the swap, so on a match each carries its new cell and position.
    // None only when the switch was asked for without its two tiles.
    std::optional<BoardTileData> SelectedBoardTileData;
    std::optional<BoardTileData> SwitchedBoardTileData;
};

// The groups of one cascade step.
struct AutoMatchResultData {
    bool IsAutoMatched = true;
    std::vector<MatchGroupData> MatchGroupDataList;
};

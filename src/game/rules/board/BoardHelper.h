#pragma once
// The valid-move search shared by the generator and the hint, and the per-colour tile counts.
#include <utility>

#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "game/rules/board/BoardColorCountMap.h"
#include "game/rules/board/BoardTileGrid.h"

class BoardColorField;

struct BoardHelper {
    // The first swap that makes a line, as (tile, neighbour it moves onto), or two nones. Tiles are tried
    // column by column, row by row, and each one right, left, up, down. Only colours count, so two special
    // tiles side by side are no move here.
    static std::pair<BoardTileData*, BoardTileData*> FindValidSelectedAndSwitchedTiles(
        const BoardTileGrid& grid);
    // The same with the colours of `grid` loaded already.
    static std::pair<BoardTileData*, BoardTileData*> FindValidSelectedAndSwitchedTiles(
        const BoardTileGrid& grid, const BoardColorField& colors);

    // Whether exchanging the two tiles is a move by the rule of that search: both stand on `grid`, side by
    // side, with different colours, and the first makes a line in the second's cell. Answers for pointers
    // that are not (or no longer) tiles of the grid too, with false; such pointers are never read.
    static bool IsValidSwitch(const BoardTileGrid& grid, const BoardTileData* selected,
                              const BoardTileData* switched);

    // For each colour share p, in order, ceil(p x cells / 100); each plain tile of `grid` (when given) that
    // is not empty takes one off its colour.
    static BoardColorCountMap GetRemainingTileTypeCountMap(const BoardScriptableConfigDataObject& asset,
                                                           const BoardTileGrid* grid);

    // A special tile is never empty; a plain one is while it waits to be refilled or has just blasted.
    static bool IsBoardTileDataEmpty(const BoardTileData& tile);
};

/*
 * Answers the board's questions about moves and colour quotas from tile colours, without changing
 * a tile. The hint search loads a colour field from the grid and turns the two cells it finds back
 * into tile pointers. The check of one given swap works on the grid directly, reading only the
 * cells around the target. The quota count starts from the configured shares and takes off the
 * tiles already standing, relying on the emptiness test to skip those on their way in or out.
 */
#include "game/rules/board/BoardHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/rules/board/BoardColorField.h"

std::pair<BoardTileData*, BoardTileData*> BoardHelper::FindValidSelectedAndSwitchedTiles(
    const BoardTileGrid& grid) {
    BoardColorField field;
    field.Load(grid);
    return FindValidSelectedAndSwitchedTiles(grid, field);
}

std::pair<BoardTileData*, BoardTileData*> BoardHelper::FindValidSelectedAndSwitchedTiles(
    const BoardTileGrid& grid, const BoardColorField& colors) {
    BoardTileIndexData from, to;
    if (!colors.FindFirstMove(from, to))
        return {nullptr, nullptr};
    return {grid.At(from), grid.At(to)};
}

bool BoardHelper::IsValidSwitch(const BoardTileGrid& grid, const BoardTileData* selected,
                                const BoardTileData* switched) {
    if (!selected || !switched)
        return false;
    // Cells are found by looking the pointers up, so a stale one is never followed.
    const auto cells = grid.Cells();
    const auto from = std::find(cells.begin(), cells.end(), selected);
    const auto to = std::find(cells.begin(), cells.end(), switched);
    if (from == cells.end() || to == cells.end())
        return false;
    const int fromCell = static_cast<int>(from - cells.begin()),
              toCell = static_cast<int>(to - cells.begin());
    const int rows = grid.RowCount();
    // Cells run column by column, so with 8 rows cell 19 is column 2, row 3.
    const int c = toCell / rows, r = toCell % rows;
    const int dc = c - fromCell / rows, dr = r - fromCell % rows;
    // Exactly one step along one axis; this also turns away a tile paired with itself. The
    // neighbour arithmetic below relies on one of dc and dr being 0.
    if (std::abs(dc) + std::abs(dr) != 1)
        return false;
    auto colorAt = [&](int column, int row) {
        const BoardTileData* tile = grid.At(column, row);
        return tile && tile->ConfigData ? static_cast<int>(tile->ConfigData->TileColorType) : -1;
    };
    const int k = colorAt(c - dc, r - dr);
    const int there = colorAt(c, r);
    // -1 stands for no tile, no config data or off the board, so k must be a real colour before it
    // is compared with neighbours.
    if (k < 0 || there < 0 || there == k)
        return false;
    // Beyond the target cell, and across the move on either side or on both.
    auto is = [&](int along, int across) {
        // Swapping dc and dr turns the step sideways: for a move right (1, 0), is(1, 0) reads
        // column c + 1 and is(0, 1) reads row r + 1. The cell being left is never asked about.
        return colorAt(c + along * dc + across * dr, r + along * dr + across * dc) == k;
    };
    return (is(1, 0) && is(2, 0)) || (is(0, 1) && is(0, 2)) || (is(0, -1) && is(0, -2)) ||
           (is(0, 1) && is(0, -1));
}

BoardColorCountMap BoardHelper::GetRemainingTileTypeCountMap(const BoardScriptableConfigDataObject& asset,
                                                             const BoardTileGrid* grid) {
    BoardColorCountMap counts;
    const float cells = static_cast<float>(asset.DimensionsData.ColumnCount * asset.DimensionsData.RowCount);
    // Rounded up, so 15 percent of 64 cells gives 10, and the counts together can exceed the
    // board.
    for (const auto& [color, share] : asset.TileColorTypePercentage)
        counts.Set(color, static_cast<int>(std::ceil(share * cells / 100.0f)));
    if (!grid)
        return counts;
    for (const BoardTileData* tile : grid->Cells()) {
        if (!tile || tile->IsSpecial() || !tile->ConfigData || IsBoardTileDataEmpty(*tile))
            continue;
        // A colour without a share has no entry and is skipped. Counts may fall below zero when
        // the board holds more than the share.
        int i = counts.IndexOf(tile->ConfigData->TileColorType);
        if (i >= 0)
            counts[i].Value -= 1;
    }
    return counts;
}

bool BoardHelper::IsBoardTileDataEmpty(const BoardTileData& tile) {
    if (tile.IsSpecial())
        return false;
    return tile.State == BoardTileState::Spawning || tile.State == BoardTileState::Blasted;
}

#include "game/rules/board/BoardHelper.h"

#include <cmath>

#include "game/rules/board/BoardColorField.h"

std::pair<BoardTileData*, BoardTileData*> BoardHelper::FindValidSelectedAndSwitchedTiles(
    const BoardTileGrid& grid) {
    BoardColorField field;
    field.Load(grid);
    BoardTileIndexData from, to;
    if (!field.FindFirstMove(from, to))
        return {nullptr, nullptr};
    return {grid.At(from), grid.At(to)};
}

BoardColorCountMap BoardHelper::GetRemainingTileTypeCountMap(const BoardScriptableConfigDataObject& asset,
                                                             const BoardTileGrid* grid) {
    BoardColorCountMap counts;
    const float cells = static_cast<float>(asset.DimensionsData.ColumnCount * asset.DimensionsData.RowCount);
    for (const auto& [color, share] : asset.TileColorTypePercentage)
        counts.Set(color, static_cast<int>(std::ceil(share * cells / 100.0f)));
    if (!grid)
        return counts;
    for (const BoardTileData* tile : grid->Cells()) {
        if (!tile || tile->IsSpecial() || !tile->ConfigData || IsBoardTileDataEmpty(*tile))
            continue;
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

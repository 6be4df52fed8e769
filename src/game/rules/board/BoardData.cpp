/*
 * Builds a derby's board and keeps its live grid, its snapshot and its tile pointers. Creation
 * takes either a generated grid or the authored layout and then copies the result into the
 * snapshot. Later grids come in through UpdateBoardTileDataArray, which renews the tile pointers
 * but leaves the snapshot alone; that has refresh calls of its own. The section layout is a
 * separate builder that returns a grid and leaves the board's own state as it was.
 */
#include "game/rules/board/BoardData.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "framework/log/ZLogger.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/BoardTileIds.h"
#include "game/rules/board/Match3BoardGenerator.h"

namespace {
constexpr const char* kTypeName = "BoardData";
}

BoardData::BoardData(std::shared_ptr<const BoardScriptableConfigDataObject> configData,
                     bool spawnTilesAboveBoard, Match3BoardGenerator& generator)
    : ConfigData(std::move(configData)) {
    // Runs in the body because creation reads the ConfigData member, which must be filled first.
    CreateBoardData(spawnTilesAboveBoard, generator);
}

void BoardData::CreateBoardData(bool spawnTilesAboveBoard, Match3BoardGenerator& generator) {
    // Without an asset both grids stay as they were; during construction that means default-made
    // ones.
    if (!ConfigData) {
        engine::Console::Error("BoardData: CreateBoardData: the board has no asset");
        return;
    }
    const BoardTileState state = spawnTilesAboveBoard ? BoardTileState::Spawning : BoardTileState::Idle;
    std::string problem;
    if (ConfigData->BoardWillBeCreatedInGame) {
        CurrentTileDataArray = generator.GenerateBoard(*ConfigData, state);
    } else if (ConfigData->IsLayoutComplete(&problem)) {
        CurrentTileDataArray = CreateBoardDataFromRowConfigDataArray(state);
    } else {
        // A layout with holes would leave cells without tiles; a generated board keeps the derby playable.
        engine::Console::Error("BoardData: CreateBoardData: the layout of board " + ConfigData->Id +
                               " is incomplete (" + problem + "); a generated board is used instead");
        CurrentTileDataArray = generator.GenerateBoard(*ConfigData, state);
    }
    // Has to follow the choice above, since the snapshot is copied from the live grid just
    // assigned.
    UpdateBoardTileDataArrayOnBlast();
}

BoardTileGrid BoardData::CreateBoardDataFromRowConfigDataArray(BoardTileState state) const {
    const int columns = ConfigData->DimensionsData.ColumnCount, rows = ConfigData->DimensionsData.RowCount;
    BoardTileGrid grid(columns, rows);
    // The outer index is the column, whatever the array's name suggests. Testing the array sizes
    // as well as the dimensions means a short layout leaves cells unfilled instead of being read
    // past its end, and a larger one is cut off.
    for (int c = 0; c < columns && c < static_cast<int>(ConfigData->BoardRowConfigDataArray.size()); ++c) {
        const auto& slots =
            ConfigData->BoardRowConfigDataArray[static_cast<std::size_t>(c)].BoardTileConfigDataArray;
        for (int r = 0; r < rows && r < static_cast<int>(slots.size()); ++r)
            grid.Emplace(c, r, NewBoardTileId(), slots[static_cast<std::size_t>(r)], BoardTileIndexData(c, r),
                         state);
    }
    return grid;
}

// Works in two passes: the first puts a random rectangle at each uncovered cell that has room for
// one, the second fills the leftover cells one by one. Both draw from the same shrinking stock of
// colours, so each tile placed changes the odds for the next.
BoardTileGrid BoardData::CreateBoardDataFromScratch(BoardTileState state,
                                                    Match3BoardGenerator& generator) const {
    const int columns = ConfigData->DimensionsData.ColumnCount, rows = ConfigData->DimensionsData.RowCount;
    const int minTiles = ConfigData->SectionMinTileCount;
    BoardRandomSource& random = generator.Random().EngineRange;
    BoardColorCountMap counts = BoardHelper::GetRemainingTileTypeCountMap(*ConfigData, nullptr);
    BoardTileGrid grid(std::max(0, columns), std::max(0, rows));
    std::vector<char> covered(static_cast<std::size_t>(grid.CellCount()), 0);
    auto isCovered = [&](int c, int r) {
        return covered[static_cast<std::size_t>(grid.CellIndex(c, r))] != 0;
    };

    auto createTile = [&](int c, int r) {
        // Weighted draw: with counts 3 and 2 and a draw of 3, the first entry fails (3 > 3 is
        // false) and leaves x at 0, then the second takes it (2 > 0). Red stands if no entry takes
        // the draw.
        int x = random.Range(0, counts.Sum());
        BoardTileColorType color = BoardTileColorType::Red;
        for (int i = 0; i < counts.Count(); ++i) {
            if (counts[i].Value > x) {
                color = counts[i].Color;
                break;
            }
            x -= counts[i].Value;
        }
        if (int i = counts.IndexOf(color); i >= 0)
            counts[i].Value -= 1;
        grid.Emplace(c, r, NewBoardTileId(), generator.Tiles().GetDefaultTileConfigData(color),
                     BoardTileIndexData(c, r), state);
        covered[static_cast<std::size_t>(grid.CellIndex(c, r))] = 1;
    };

    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            if (isCovered(c, r))
                continue;
            // Every column to the right is free in this row: a rectangle covering a cell further
            // right began at this column or before it, so it would cover this cell too.
            const int freeWidth = columns - c;
            int width = random.Range(1, freeWidth + 1);
            int freeHeight = 0;
            while (r + freeHeight < rows && !isCovered(c, r + freeHeight))
                ++freeHeight;
            if (freeWidth * freeHeight < minTiles) {
                framework::ZLogger::Log(
                    fmt::format("{0}: CreateBoardDataFromScratch: No Section: MaxPossibleColumnCount: {1} - "
                                "MaxPossibleRowCount: {2} - StartColumnIndex: {3} - StartRowIndex: {4}",
                                kTypeName, freeWidth, freeHeight, c, r),
                    "ManagerLog", framework::LogLevel::Log);
                // The cell stays uncovered and gets a single tile in the second pass.
                continue;
            }
            // Redraws the width until the free height can make up the minimum. With a minimum of 6
            // and a free height of 4, width 1 gives only 4 and is drawn again from 2 up, where 8
            // is enough. The rising lower bound ends the loop, as the full free width was found
            // sufficient above.
            for (int m = 2; freeHeight * width < minTiles; ++m)
                width = random.Range(m, freeWidth + 1);
            // The minimum divided by the width, rounded up: 6 tiles at width 4 give (6 + 3) / 4 =
            // 2 rows. The clamp keeps at least one row when the minimum is zero.
            const int leastHeight = std::clamp((minTiles + width - 1) / width, 1, freeHeight);
            int height = random.Range(leastHeight, freeHeight + 1);
            for (int m = leastHeight + 1; width * height < minTiles; ++m)
                height = random.Range(m, freeHeight + 1);
            framework::ZLogger::Log(
                fmt::format("{0}: CreateBoardDataFromScratch: Section: Column: {1} - Row: {2} - "
                            "StartColumnIndex: {3} - StartRowIndex: {4}",
                            kTypeName, width, height, c, r),
                "ManagerLog", framework::LogLevel::Log);
            for (int sc = c; sc < c + width; ++sc)
                for (int sr = r; sr < r + height; ++sr)
                    createTile(sc, sr);
        }
    }
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            if (isCovered(c, r))
                continue;
            framework::ZLogger::Log(
                fmt::format("{0}: CreateBoardDataFromScratch: EmptyTile:  ColumnIndex: {1} - RowIndex: {2}",
                            kTypeName, c, r),
                "ManagerLog", framework::LogLevel::Log);
            createTile(c, r);
        }
    }
    return grid;
}

void BoardData::UpdateBoardTileDataArray(BoardTileGrid grid) {
    CurrentTileDataArray = std::move(grid);
    SelectedBoardTileData = nullptr;
    SwitchedBoardTileData = nullptr;
    // Searches the stored grid, not the parameter, which has been moved from; the pair must point
    // at live tiles.
    auto [first, second] = BoardHelper::FindValidSelectedAndSwitchedTiles(CurrentTileDataArray);
    SetCachedValidSwitchBoardTiles(first, second);
}

void BoardData::UpdateBoardTileDataArrayOnBlast() {
    TileDataArrayOnBlast.AssignCopiesOf(CurrentTileDataArray);
}

void BoardData::UpdateBoardTileDataArrayOnBlast(const BoardTileGrid& grid) {
    TileDataArrayOnBlast.AssignCopiesOf(grid);
}

// Nothing is checked here: the caller must pass two tiles of the live grid, or null for both.
void BoardData::SetCachedValidSwitchBoardTiles(BoardTileData* first, BoardTileData* second) {
    CachedValidSelectedBoardTileData = first;
    CachedValidSwitchedBoardTileData = second;
}

void BoardData::ResetCachedValidSwitchBoardTiles() {
    SetCachedValidSwitchBoardTiles(nullptr, nullptr);
}

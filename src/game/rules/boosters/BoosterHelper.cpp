// Index of this file:
//   [SECTION] Helpers: cells, sets and random draws
//   [SECTION] Areas, lines and the ring
//   [SECTION] Scattered tiles, cannonballs and colour changes
//   [SECTION] Computer racers
#include "game/rules/boosters/BoosterHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Console.h"
#include "game/rules/board/BoardData.h"

// [SECTION] Helpers: cells, sets and random draws -----------------------------------------------------------
namespace {
using SetList = GameplayBoosterAffectedDataList;

const BoardTileGrid& Grid(const BoardData& boardData) {
    return boardData.CurrentTileDataArray;
}

// The tile whose cell is (x, y): the one the grid holds there, or, should a tile stand in a cell other than
// its own, the first tile that names that cell.
const BoardTileData* TileWithIndex(const BoardTileGrid& grid, int x, int y) {
    const BoardTileIndexData cell(x, y);
    // The usual case needs one lookup; the scan below runs only when the cell is empty or holds a
    // tile that names another cell.
    if (const BoardTileData* tile = grid.At(cell); tile && tile->IndexData == cell)
        return tile;
    for (const BoardTileData* tile : grid.Cells())
        if (tile && tile->IndexData == cell)
            return tile;
    return nullptr;
}

// Adds a copy, and nothing when no tile names the cell, so a list can be shorter than the cells
// asked for.
void AppendTileWithIndex(const BoardTileGrid& grid, int x, int y, BoardTileDataList& tiles) {
    if (const BoardTileData* tile = TileWithIndex(grid, x, y))
        tiles.push_back(*tile);
}

// Goes by where the tile stands in the grid and does not look at its IndexData, unlike
// AppendTileWithIndex. The two differ only for a tile standing outside its own cell.
void AppendCell(const BoardTileGrid& grid, int x, int y, BoardTileDataList& tiles) {
    if (const BoardTileData* tile = grid.At(x, y))
        tiles.push_back(*tile);
}

std::shared_ptr<GameplayBoosterAffectedData> NormalSet(BoardTileDataList tiles) {
    return std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal, std::move(tiles));
}

// A set whose affected tiles are also its origins: one list object seen through both.
std::shared_ptr<GameplayBoosterAffectedData> SelfOriginSet(BoardTileDataList tiles) {
    auto list = std::make_shared<BoardTileDataList>(std::move(tiles));
    return std::make_shared<GameplayBoosterAffectedDataWithOrigin>(list, list);
}

std::shared_ptr<GameplayBoosterBlastAffectData> BlastRecord(SetList sets, BoosterType boosterType) {
    return std::make_shared<GameplayBoosterBlastAffectData>(std::move(sets), std::nullopt, boosterType);
}

// A configured range's ends as whole numbers, the fraction dropped.
int Whole(float value) {
    return static_cast<int>(value);
}

// Keeps the order of GetAreaCells, column by column from the bottom up, and leaves out cells
// without a tile.
BoardTileDataList AreaTiles(const BoardData& boardData, const BoardTileData& centerTileData,
                            BoardTileIndexData areaSize) {
    BoardTileDataList tiles;
    for (BoardTileIndexData cell : BoosterHelper::GetAreaCells(boardData, centerTileData.IndexData, areaSize))
        AppendTileWithIndex(Grid(boardData), cell.ColumnIndex, cell.RowIndex, tiles);
    return tiles;
}

// Distinct tiles at drawn cells (row, then column), in the order first drawn. Stops at `count`, at every
// tile of the board, or when the draws run out, which only a broken generator can make happen.
BoardTileDataList ScatteredTiles(const BoardData& boardData, int count, BoardRandomSource& generator,
                                 const char* operation) {
    const BoardTileGrid& grid = Grid(boardData);
    const int columns = grid.ColumnCount(), rows = grid.RowCount();
    int present = 0;
    for (const BoardTileData* tile : grid.Cells())
        present += tile != nullptr;
    // Capping at the tiles present lets the loop end: 12 asked for on a board holding 9 gives 9.
    // With a count of zero or less, or an empty board, nothing is drawn at all.
    const int wanted = std::min(count, present);
    BoardTileDataList tiles;
    std::vector<char> taken(static_cast<std::size_t>(grid.CellCount()), 0);
    const long maxDraws =
        static_cast<long>(BoosterHelper::kMaxScatterDrawsPerCell) * std::max(1, grid.CellCount());
    for (long draw = 0; static_cast<int>(tiles.size()) < wanted; ++draw) {
        if (draw >= maxDraws) {
            engine::Console::Error(fmt::format("BoosterHelper: {0}: {1} tiles found after {2} draws of {3}",
                                               operation, tiles.size(), maxDraws, wanted));
            break;
        }
        const int row = generator.Range(0, rows);
        const int column = generator.Range(0, columns);
        const BoardTileData* tile = grid.At(column, row);
        char& seen = taken[static_cast<std::size_t>(grid.CellIndex(column, row))];
        // An empty or already taken cell uses up a draw and adds nothing, which is why the draws
        // are bounded apart from the tiles found.
        if (!tile || seen)
            continue;
        seen = 1;
        tiles.push_back(*tile);
    }
    return tiles;
}

// Picks from a list of the tiles that can change, removing each one picked, so no tile repeats and
// no draw is wasted. Asking for 5 when 3 tiles qualify gives 3, and a count of zero or less gives
// an empty set.
std::shared_ptr<GameplayBoosterColorChangeAffectData> Recolouring(const BoardData& boardData, int count,
                                                                  BoardTileColorType colorTypeToChange,
                                                                  BoardRandomSource& sharedPick,
                                                                  BoosterType boosterType) {
    const BoardTileGrid& grid = Grid(boardData);
    std::vector<const BoardTileData*> candidates;
    // Tiles already of the target colour are left out, as changing them would show nothing while
    // using up the count.
    for (const BoardTileData* tile : grid.Cells())
        if (tile && tile->ConfigData && tile->TileColorType() != colorTypeToChange)
            candidates.push_back(tile);
    BoardTileDataList chosen;
    while (static_cast<int>(chosen.size()) < count && !candidates.empty() &&
           static_cast<int>(chosen.size()) < grid.CellCount()) {
        const int index = sharedPick.Range(0, static_cast<int>(candidates.size()));
        chosen.push_back(*candidates[static_cast<std::size_t>(index)]);
        // The erase keeps the others in grid order. Filling the gap with the last tile would be
        // quicker, but the same draws would then choose different tiles.
        candidates.erase(candidates.begin() + index);
    }
    return std::make_shared<GameplayBoosterColorChangeAffectData>(SetList{NormalSet(std::move(chosen))},
                                                                  colorTypeToChange, boosterType);
}
}  // namespace

// [SECTION] Areas, lines and the ring -----------------------------------------------------------------------

BoardTileIndexData BoosterHelper::GetTileEffectCountData(BoosterType boosterType,
                                                         int affectedHorizontalAreaSize,
                                                         int affectedVerticalAreaSize) {
    // The width goes first and the height second, matching column and row. Kinds without a
    // configured area get 0 by 0, for which GetAreaCells answers no cells.
    switch (boosterType) {
        case BoosterType::Bomb:
        case BoosterType::TNT:
        case BoosterType::Storm:
            return {affectedHorizontalAreaSize, affectedVerticalAreaSize};
        default:
            return {0, 0};
    }
}

// Chooses a centre far enough from the edges for the area to stay on the board. The answer points
// into the board's grid and is null when the board has no size or the drawn cell holds no tile.
BoardTileData* BoosterHelper::GetRandomBoardTileForBooster(const BoardData& boardData,
                                                           BoardTileIndexData areaSize,
                                                           BoardRandomGeneratorFactory& generators) {
    const BoardTileGrid& grid = Grid(boardData);
    const int columns = grid.ColumnCount(), rows = grid.RowCount();
    if (columns <= 0 || rows <= 0)
        return nullptr;
    std::unique_ptr<BoardRandomSource> generator = generators.Create();
    // Negative sizes count as zero. On 9 columns a width of 3 gives h = 1, so columns 1 to 7 can
    // be drawn and the area reaches from column 0 to column 8 at the extremes.
    const int v = std::max(0, areaSize.RowIndex) / 2, h = std::max(0, areaSize.ColumnIndex) / 2;
    // An area wider or taller than the board covers it wherever it stands; its middle serves.
    const int row = rows - v >= v ? generator->Range(v, rows - v) : rows / 2;
    // Drawn after the row; swapping the two would change the cell a given sequence leads to. A
    // width of 7 on 5 columns gives h = 3, and as 5 - 3 is less than 3 the middle column 2 is used
    // without a draw.
    const int column = columns - h >= h ? generator->Range(h, columns - h) : columns / 2;
    return grid.At(column, row);
}

std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetDuckBoosterAffectData(
    const BoardData& boardData, int rowIndex) {
    const BoardTileGrid& grid = Grid(boardData);
    // The check for rows comes first because std::clamp needs a lower bound no greater than the
    // upper one, and a board without rows would give 0 and -1. On 9 rows, row 12 becomes 8 and row
    // -1 becomes 0.
    if (grid.RowCount() > 0 && (rowIndex < 0 || rowIndex >= grid.RowCount())) {
        const int nearest = std::clamp(rowIndex, 0, grid.RowCount() - 1);
        engine::Console::Error(fmt::format(
            "BoosterHelper: GetDuckBoosterAffectData: row {0} is not on a board of {1} rows; row {2} is used",
            rowIndex, grid.RowCount(), nearest));
        rowIndex = nearest;
    }
    BoardTileDataList tiles;
    // One set, from left to right; columns without a tile are skipped.
    for (int x = 0; x < grid.ColumnCount(); ++x)
        AppendTileWithIndex(grid, x, rowIndex, tiles);
    return BlastRecord({NormalSet(std::move(tiles))}, BoosterType::Duck);
}

// Lists cells whether or not they hold a tile, column by column and upwards within each. The area
// is cut off at the edges and not moved inwards, and a width or height of zero or less gives no
// cells.
std::vector<BoardTileIndexData> BoosterHelper::GetAreaCells(const BoardData& boardData,
                                                            BoardTileIndexData center,
                                                            BoardTileIndexData areaSize) {
    const BoardTileGrid& grid = Grid(boardData);
    const int width = areaSize.ColumnIndex, height = areaSize.RowIndex;
    // Halves rounded down, so an even size reaches one cell further left and down than right and up.
    const int left = center.ColumnIndex - width / 2;
    // For a centre in row 4, a height of 3 covers rows 3 to 5 and a height of 4 covers rows 2 to
    // 5. For a centre in row 0, a height of 3 starts at -1, so only rows 0 and 1 remain.
    const int bottom = center.RowIndex - height / 2;
    std::vector<BoardTileIndexData> cells;
    for (int i = 0; i < width; ++i) {
        const int x = left + i;
        if (x < 0 || x > grid.ColumnCount() - 1)
            continue;
        for (int j = 0; j < height; ++j) {
            const int y = bottom + j;
            if (y < 0 || y > grid.RowCount() - 1)
                continue;
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

// The centre tile is the single origin of the whole area, and it is copied in as given, without
// being looked up on the board.
std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetBombBoosterAffectData(
    const BoardData& boardData, const BoardTileData& centerTileData, BoardTileIndexData areaSize) {
    return BlastRecord(
        {std::make_shared<GameplayBoosterAffectedDataWithOrigin>(
            AreaTiles(boardData, centerTileData, areaSize), BoardTileDataList{centerTileData})},
        BoosterType::Bomb);
}

// Covers the same tiles as a bomb of that size, but each tile is its own origin instead of sharing
// the centre.
std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetTNTBoosterAffectData(
    const BoardData& boardData, const BoardTileData& centerTileData, BoardTileIndexData areaSize) {
    return BlastRecord({SelfOriginSet(AreaTiles(boardData, centerTileData, areaSize))}, BoosterType::TNT);
}

// The spiral order is applied before the set is built, so the affected tiles and the origins
// follow the same sequence.
std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetStormBoosterAffectData(
    const BoardData& boardData, const BoardTileData& centerTileData, BoardTileIndexData areaSize) {
    return BlastRecord({SelfOriginSet(GetSpiralOrder(AreaTiles(boardData, centerTileData, areaSize)))},
                       BoosterType::Storm);
}

// Each round takes the row or the column of the tile nearest the anchor, in turn, and the last
// tile taken becomes the next anchor. A full 3 by 3 area gives the top row rightwards, the right
// column down, the bottom row leftwards, the left column up and finally the middle.
BoardTileDataList BoosterHelper::GetSpiralOrder(BoardTileDataList tiles) {
    // Works on positions into the list, so the tiles themselves move only once, into the result.
    auto cell = [&](std::size_t i) -> const BoardTileIndexData& { return tiles[i].IndexData; };
    std::vector<std::size_t> remaining(tiles.size());
    for (std::size_t i = 0; i < remaining.size(); ++i)
        remaining[i] = i;
    std::vector<std::size_t> order, rest;
    order.reserve(tiles.size());
    rest.reserve(tiles.size());
    // Must come before the search below, whose result could not be dereferenced for an empty list.
    if (tiles.empty())
        return {};
    // The top-left tile.
    BoardTileIndexData anchor =
        cell(*std::min_element(remaining.begin(), remaining.end(), [&](std::size_t a, std::size_t b) {
            // Rows count upwards, so the top is the highest RowIndex; ties go to the lowest
            // column.
            return cell(a).RowIndex != cell(b).RowIndex ? cell(a).RowIndex > cell(b).RowIndex
                                                        : cell(a).ColumnIndex < cell(b).ColumnIndex;
        }));
    bool rowStep = true;
    // The nearest tile always matches its own row or column, so every round removes at least one
    // tile and the loop ends.
    while (!remaining.empty()) {
        auto distance = [&](std::size_t i) {
            return std::abs(cell(i).ColumnIndex - anchor.ColumnIndex) +
                   std::abs(cell(i).RowIndex - anchor.RowIndex);
        };
        // Tiles at equal distance keep the order of the round before. An unstable sort could swap
        // them and so change which row or column is taken next.
        std::stable_sort(remaining.begin(), remaining.end(),
                         [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
        // Copied out before the loop moves the anchor; the whole round compares against this one
        // cell.
        const BoardTileIndexData first = cell(remaining.front());
        rest.clear();
        for (std::size_t i : remaining) {
            if (rowStep ? cell(i).RowIndex == first.RowIndex : cell(i).ColumnIndex == first.ColumnIndex) {
                order.push_back(i);
                anchor = cell(i);
            } else {
                rest.push_back(i);
            }
        }
        remaining.swap(rest);
        rowStep = !rowStep;
    }
    BoardTileDataList result;
    result.reserve(order.size());
    for (std::size_t i : order)
        result.push_back(std::move(tiles[i]));
    return result;
}

// Takes one whole column and one whole row that cross at a drawn cell, with the tile at the
// crossing as origin. An empty crossing leaves the origins empty, but the rest of the cross still
// counts.
std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetFantasyFourBoosterAffectData(
    const BoardData& boardData, BoardRandomSource& engineRange) {
    const BoardTileGrid& grid = Grid(boardData);
    // The row is drawn before the column from the same source, so the order of these two calls
    // decides which cross a sequence gives.
    const int a = engineRange.Range(0, grid.RowCount());
    const int b = engineRange.Range(0, grid.ColumnCount());
    BoardTileDataList tiles;
    for (int y = 0; y < grid.RowCount(); ++y)
        AppendCell(grid, b, y, tiles);
    // The column has already added the crossing, so skipping it here keeps that tile from being
    // listed twice. On a full 9 by 9 board this gives 9 + 8 = 17 tiles.
    for (int x = 0; x < grid.ColumnCount(); ++x)
        if (x != b)
            AppendCell(grid, x, a, tiles);
    BoardTileDataList origin;
    AppendCell(grid, b, a, origin);
    return BlastRecord(
        {std::make_shared<GameplayBoosterAffectedDataWithOrigin>(std::move(tiles), std::move(origin))},
        BoosterType::FantasyFour);
}

std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetBuffaloRushBoosterAffectData(
    const BoardData& boardData, int rowCount) {
    const BoardTileGrid& grid = Grid(boardData);
    SetList sets;
    // One set per row, from row 0 upwards, so the rows stay apart for whoever reads the record.
    // Asking for more rows than the board has stops at the top, and a count of zero or less gives
    // no sets.
    for (int k = 0; k < rowCount && k < grid.RowCount(); ++k) {
        BoardTileDataList tiles;
        for (int x = 0; x < grid.ColumnCount(); ++x)
            AppendCell(grid, x, k, tiles);
        sets.push_back(NormalSet(std::move(tiles)));
    }
    return BlastRecord(std::move(sets), BoosterType::BuffaloRush);
}

// Goes clockwise round the edge in four sets, starting at the top left. On a board of at least two
// rows and two columns, each side stops one cell before its far corner, so each corner belongs to
// the side that starts there: 9 by 9 gives four sets of 8, 32 cells in all.
std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetKrakenBoosterAffectData(
    const BoardData& boardData) {
    const BoardTileGrid& grid = Grid(boardData);
    const int columns = grid.ColumnCount(), rows = grid.RowCount();
    BoardTileDataList top, right, bottom, left;
    for (int x = 0; x <= columns - 2; ++x)
        AppendCell(grid, x, rows - 1, top);
    for (int y = rows - 1; y >= 1; --y)
        AppendCell(grid, columns - 1, y, right);
    for (int x = columns - 1; x >= 1; --x)
        AppendCell(grid, x, 0, bottom);
    for (int y = 0; y <= rows - 2; ++y)
        AppendCell(grid, 0, y, left);
    return BlastRecord({SelfOriginSet(std::move(top)), SelfOriginSet(std::move(right)),
                        SelfOriginSet(std::move(bottom)), SelfOriginSet(std::move(left))},
                       BoosterType::Kraken);
}

// [SECTION] Scattered tiles, cannonballs and colour changes -------------------------------------------------

std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetFirecrackersBoosterAffectData(
    const BoardData& boardData, int tileCount, BoardRandomGeneratorFactory& generators) {
    // A generator is made for each use, so the scattered cells do not draw on the engine or shared
    // sources.
    std::unique_ptr<BoardRandomSource> generator = generators.Create();
    return BlastRecord(
        {NormalSet(ScatteredTiles(boardData, tileCount, *generator, "GetFirecrackersBoosterAffectData"))},
        BoosterType::Firecrackers);
}

std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetDiceKingBoosterAffectData(
    const BoardData& boardData, const MinMaxComponent& tileCountRange,
    BoardRandomGeneratorFactory& generators) {
    std::unique_ptr<BoardRandomSource> generator = generators.Create();
    // The 1 added makes the upper end possible: a range of 5 to 8 calls Range(5, 9) and gives 5,
    // 6, 7 or 8. The count comes from the same generator as the cells, so it has to be drawn
    // before them.
    const int count = generator->Range(Whole(tileCountRange.Min), Whole(tileCountRange.Max) + 1);
    return BlastRecord(
        {NormalSet(ScatteredTiles(boardData, count, *generator, "GetDiceKingBoosterAffectData"))},
        BoosterType::DiceKing);
}

// Works in two passes: first the centres are drawn, then each centre gathers its neighbours into a
// set of its own. The sets follow the order in which the centres were drawn.
std::shared_ptr<GameplayBoosterBlastAffectData> BoosterHelper::GetArsenalBoosterAffectDataList(
    const BoardData& boardData, const MinMaxComponent& cannonballCountRange, BoardRandomSource& engineRange,
    BoardRandomGeneratorFactory& generators) {
    const BoardTileGrid& grid = Grid(boardData);
    const int columns = grid.ColumnCount(), rows = grid.RowCount();
    // The number of cannonballs comes from the engine source, while their places come from a
    // generator made for this use.
    const int count = engineRange.Range(Whole(cannonballCountRange.Min), Whole(cannonballCountRange.Max) + 1);
    std::unique_ptr<BoardRandomSource> generator = generators.Create();
    // `chosen` keeps the centres in order for the distance test and the sets; `taken` starts with
    // the same cells and later also holds the neighbours already claimed.
    std::vector<std::pair<int, int>> chosen;
    std::set<std::pair<int, int>> taken;
    // Refused places use up draws too, so a small or crowded board can end with fewer cannonballs
    // than `count`, and nothing is logged then.
    for (int draw = 0; draw < kMaxCannonballDraws && static_cast<int>(chosen.size()) < count; ++draw) {
        const int x = generator->Range(0, columns);
        const int y = generator->Range(0, rows);
        // Only the four corners are refused; other edge cells are allowed and simply have fewer
        // neighbours.
        const bool corner = (x == 0 || x == columns - 1) && (y == 0 || y == rows - 1);
        if (corner || !IsFarEnough(x, y, chosen, kCannonballDistance))
            continue;
        chosen.emplace_back(x, y);
        taken.emplace(x, y);
    }

    SetList sets;
    // All centres are in `taken` before the first neighbour is gathered, so no cannonball can
    // claim the centre of another.
    for (auto [x, y] : chosen) {
        BoardTileDataList tiles, origin;
        AppendCell(grid, x, y, tiles);
        AppendCell(grid, x, y, origin);
        const std::pair<int, int> neighbours[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (auto [nx, ny] : neighbours) {
            if (!IsValidPosition(nx, ny, taken, boardData))
                continue;
            // Claimed for the cannonballs that follow: a cell beside two centres goes to the one
            // drawn first, which keeps a tile from appearing in two sets. An empty cell is claimed
            // as well, though it adds no tile.
            taken.emplace(nx, ny);
            AppendCell(grid, nx, ny, tiles);
        }
        sets.push_back(
            std::make_shared<GameplayBoosterAffectedDataWithOrigin>(std::move(tiles), std::move(origin)));
    }
    return BlastRecord(std::move(sets), BoosterType::Arsenal);
}

// The straight-line distance must be greater than `distance`, not equal to it. For a distance of
// 2, (0, 0) and (2, 0) are too close, while (0, 0) and (2, 1), about 2.24 apart, pass. With no
// positions yet the answer is true, so the first place is not held back.
bool BoosterHelper::IsFarEnough(int x, int y, const std::vector<std::pair<int, int>>& positions,
                                int distance) {
    return std::all_of(positions.begin(), positions.end(), [&](const std::pair<int, int>& p) {
        const double dx = x - p.first, dy = y - p.second;
        return std::sqrt(dx * dx + dy * dy) > distance;
    });
}

// Checks the bounds and the claimed cells only; a position without a tile still counts as valid.
bool BoosterHelper::IsValidPosition(int x, int y, const std::set<std::pair<int, int>>& selectedPositions,
                                    const BoardData& boardData) {
    return Grid(boardData).Contains(x, y) && !selectedPositions.count({x, y});
}

// Picks evenly among the colours other than the activating one, listed in value order. If that
// colour has value 2, the list runs 0, 1, 3 and so on, and a draw of 2 gives the colour of value
// 3.
BoardTileColorType BoosterHelper::GetColorTypeToChange(BoardTileColorType activationColorType,
                                                       BoardRandomSource& sharedPick) {
    std::vector<BoardTileColorType> colors;
    for (int i = 0; i < kBoardTileColorTypeCount; ++i)
        if (static_cast<BoardTileColorType>(i) != activationColorType)
            colors.push_back(static_cast<BoardTileColorType>(i));
    return colors[static_cast<std::size_t>(sharedPick.Range(0, static_cast<int>(colors.size())))];
}

std::shared_ptr<GameplayBoosterColorChangeAffectData> BoosterHelper::GetColorHazeBoosterAffectData(
    const BoardData& boardData, int tileCount, BoardTileColorType colorTypeToChange,
    BoardRandomSource& sharedPick) {
    return Recolouring(boardData, tileCount, colorTypeToChange, sharedPick, BoosterType::ColorHaze);
}

std::shared_ptr<GameplayBoosterColorChangeAffectData> BoosterHelper::GetPaintballBoosterAffectData(
    const BoardData& boardData, const MinMaxComponent& tileCountRange, BoardTileColorType colorTypeToChange,
    BoardRandomSource& sharedPick, BoardRandomGeneratorFactory& generators) {
    std::unique_ptr<BoardRandomSource> generator = generators.Create();
    // The count comes from the new generator, upper end included, while the tiles themselves are
    // picked with the shared source inside Recolouring.
    const int count = generator->Range(Whole(tileCountRange.Min), Whole(tileCountRange.Max) + 1);
    return Recolouring(boardData, count, colorTypeToChange, sharedPick, BoosterType::Paintball);
}

// [SECTION] Computer racers ---------------------------------------------------------------------------------

namespace {
// These kinds have no length of their own in the estimate below and borrow it from their
// neighbours in the configuration list.
bool ChangesColours(BoosterType boosterType) {
    return boosterType == BoosterType::ColorHaze || boosterType == BoosterType::Paintball;
}

// The tiles a kind's use counts as, read from its configuration; kinds that need their configuration and
// have none of their kind count for nothing.
float OwnBlastLength(BoosterType boosterType, const BoosterConfigData* config, int columns, int rows) {
    // The casts give null both for a missing configuration and for one of another class, and each
    // such case ends in zero. Duck, FantasyFour and Kraken need only the board's size.
    switch (boosterType) {
        case BoosterType::Duck:
            return static_cast<float>(columns);
        case BoosterType::FantasyFour:
            return static_cast<float>(columns + rows - 1);
        case BoosterType::Kraken:
            // The edge of the board with each corner counted once: 9 by 9 gives 2 x 18 - 4 = 32,
            // the same as the four Kraken sets hold on a full board.
            return static_cast<float>(2 * (columns + rows) - 4);
        case BoosterType::Firecrackers:
            if (const auto* c = dynamic_cast<const FirecrackersBoosterConfigData*>(config))
                return static_cast<float>(c->TileCount);
            return 0.0f;
        case BoosterType::Bomb:
            // The full configured area, without the part an edge may cut off: 3 by 3 counts as 9
            // wherever the bomb lands.
            if (const auto* c = dynamic_cast<const BombBoosterConfigData*>(config))
                return static_cast<float>(c->AffectedVerticalAreaSize * c->AffectedHorizontalAreaSize);
            return 0.0f;
        case BoosterType::TNT:
            if (const auto* c = dynamic_cast<const TNTBoosterConfigData*>(config))
                return static_cast<float>(c->AffectedVerticalAreaSize * c->AffectedHorizontalAreaSize);
            return 0.0f;
        case BoosterType::Storm:
            if (const auto* c = dynamic_cast<const StormBoosterConfigData*>(config))
                return static_cast<float>(c->AffectedVerticalAreaSize * c->AffectedHorizontalAreaSize);
            return 0.0f;
        case BoosterType::Arsenal:
            // Each cannonball counts as 5 tiles, its centre and four neighbours, and the two ends
            // are averaged: 3 to 5 cannonballs give (15 + 25) x 0.5 = 20. Neighbours lost to an
            // edge or to another cannonball are not taken off.
            if (const auto* c = dynamic_cast<const ArsenalBoosterConfigData*>(config))
                return (c->CannonballCountRange.Min * 5.0f + c->CannonballCountRange.Max * 5.0f) * 0.5f;
            return 0.0f;
        case BoosterType::BuffaloRush:
            if (const auto* c = dynamic_cast<const BuffaloRushBoosterConfigData*>(config))
                return static_cast<float>(static_cast<int>(c->RowIndexList.size()) * columns);
            return 0.0f;
        case BoosterType::DiceKing:
            // The middle of the range, which may be a fraction: 5 to 8 gives 6.5, although a real
            // use affects whole tiles.
            if (const auto* c = dynamic_cast<const DiceKingBoosterConfigData*>(config))
                return (c->TileCountRange.Min + c->TileCountRange.Max) * 0.5f;
            return 0.0f;
        default:
            return 0.0f;
    }
}
}  // namespace

// Most kinds are measured directly. A recolouring kind gets the average of the entries just before
// and after it, so the order of the configuration list affects its result.
float BoosterHelper::GetBoosterBlastLengthForAI(
    BoosterType boosterType, const std::vector<BoosterConfigDataPtr>& boosterConfigDataList,
    const BoardDimensionsConfigData& boardDimensionsConfigData) {
    const int columns = boardDimensionsConfigData.ColumnCount, rows = boardDimensionsConfigData.RowCount;
    const auto found = std::find_if(
        boosterConfigDataList.begin(), boosterConfigDataList.end(),
        [&](const BoosterConfigDataPtr& config) { return config && config->BoosterType == boosterType; });
    // For a kind not in the list, -1 makes the checks below see no entry before it and, in a list
    // that is not empty, take the first entry as the one after it.
    const int index =
        found == boosterConfigDataList.end() ? -1 : static_cast<int>(found - boosterConfigDataList.begin());
    if (!ChangesColours(boosterType))
        return OwnBlastLength(boosterType, index >= 0 ? found->get() : nullptr, columns, rows);

    // A neighbour's length is that of its kind; a neighbour that recolours too would ask this one back
    // without end, so it counts for nothing.
    auto neighbour = [&](int at) {
        const BoosterConfigDataPtr& config = boosterConfigDataList[static_cast<std::size_t>(at)];
        if (!config)
            return 0.0f;
        const BoosterType kind = config->BoosterType;
        return ChangesColours(kind)
                   ? 0.0f
                   : GetBoosterBlastLengthForAI(kind, boosterConfigDataList, boardDimensionsConfigData);
    };
    // The smallest positive float. Since lengths are compared with it by "at most", a single
    // neighbour counts as missing when its length is zero or less.
    constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
    const int count = static_cast<int>(boosterConfigDataList.size());
    const float before = index >= 1 ? neighbour(index - 1) : 0.0f;
    // True when an entry follows. A neighbour without a length is left out instead of halving the
    // other: 9 and 17 give 13, but 9 and 0 give 9.
    if (index < count - 1) {
        const float after = neighbour(index + 1);
        if (before <= kSmallest)
            return after;
        if (after <= kSmallest)
            return before;
        return (before + after) * 0.5f;
    }
    // Reached for the last entry, which has only the one before it to go by, and for an empty
    // list, which gives zero.
    return before > kSmallest ? before : 0.0f;
}

// The valid-move search: which pair comes out first, moves that exist only on an edge or in a corner, and
// what does not count as a move.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/BoardTestSupport.h"
#include "game/rules/board/Match3BoardGenerator.h"

using boardtest::Grid;

namespace {
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    return kinds;
}

// A grid of that size filled column by column with plain tiles of four colours drawn from `random`.
BoardTileGrid RandomFourColourGrid(engine::RandomSource& random, int columns, int rows) {
    BoardTileGrid grid(columns, rows);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            grid.Emplace(
                c, r, std::to_string(c * 100 + r),
                Kinds().GetDefaultTileConfigData(static_cast<BoardTileColorType>(random.Range(0, 4))),
                BoardTileIndexData(c, r), BoardTileState::Idle);
    return grid;
}

struct MoveCase {
    const char* name;
    std::vector<std::string_view> board;
    bool found;
    BoardTileIndexData from, to;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(FirstMoveTest, FindsThePairTheScanReachesFirst) {
    const MoveCase& c = GetParam();
    BoardTileGrid grid = Grid(c.board, Kinds());
    ASSERT_FALSE(boardtest::HasLine(grid)) << "the fixture itself holds a line";
    auto [selected, switched] = BoardHelper::FindValidSelectedAndSwitchedTiles(grid);
    EXPECT_EQ(Match3BoardGenerator::HasPossibleMoves(grid), c.found);
    if (!c.found) {
        EXPECT_EQ(selected, nullptr);
        EXPECT_EQ(switched, nullptr);
        return;
    }
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(switched, nullptr);
    EXPECT_EQ(selected, grid.At(c.from))
        << "selected at " << selected->IndexData.ColumnIndex << "," << selected->IndexData.RowIndex;
    EXPECT_EQ(switched, grid.At(c.to))
        << "switched at " << switched->IndexData.ColumnIndex << "," << switched->IndexData.RowIndex;
}

// Rows are written top first; cells are (column, row) with row 0 at the bottom.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boards, FirstMoveTest,
    testing::Values(
        MoveCase{"NoMoveAtAll",
                 {"Y B G G",
                  "G Y R Y",
                  "G R G Y",
                  "Y B B R"},
                 false, {}, {}},
        // The top-left tile steps right next to the two reds standing below the cell it moves into.
        MoveCase{"TopRowSidewaysOntoTwoBelow",
                 {"R G G Y",
                  "Y R O R",
                  "Y R G B",
                  "G P B Y"},
                 true, {0, 3}, {1, 3}},
        // The same move a row lower.
        MoveCase{"LowerRowSidewaysOntoTwoBelow",
                 {"Y G G Y",
                  "R P O R",
                  "Y R G B",
                  "G R B Y"},
                 true, {0, 2}, {1, 2}},
        // Only the top-right corner tile can move: left, into a line along the top row.
        MoveCase{"TopRightCornerLeftAlongTopRow",
                 {"R R G R",
                  "Y O O B",
                  "Y R B R",
                  "R P Y P"},
                 true, {3, 3}, {2, 3}},
        // Only the bottom-left corner tile can move: up, onto two reds beyond.
        MoveCase{"BottomLeftCornerUpOntoTwoBeyond",
                 {"R Y P Y",
                  "R P B G",
                  "B Y R P",
                  "R G Y B"},
                 true, {0, 0}, {0, 1}},
        // Only along the right edge: (3,1) moves down onto (3,0), next to the two yellows on its left.
        MoveCase{"RightEdgeDownOntoTwoLeft",
                 {"G B R P",
                  "R P G B",
                  "B G P Y",
                  "P Y Y R"},
                 true, {3, 1}, {3, 0}},
        // (3,2) moving up lines up nothing; (3,3) moving down onto (3,2) lines up with (1,2) and (2,2).
        MoveCase{"DownwardMoveAfterUselessUpwardOne",
                 {"R Y O Y R",
                  "O Y P R G",
                  "G R R Y B",
                  "O R O P Y",
                  "B B O G P"},
                 true, {3, 3}, {3, 2}},
        // The red at (0,1) can move right and up: right is tried first.
        MoveCase{"RightBeforeUp",
                 {"R P Y O",
                  "B R R P",
                  "R Y R R",
                  "Y B Y B"},
                 true, {0, 1}, {1, 1}},
        // A move at the top of column 0 and one at the bottom of column 1: column 0 is finished first.
        MoveCase{"ColumnBeforeRow",
                 {"O B R B",
                  "G O Y P",
                  "B O Y B",
                  "P Y R G"},
                 true, {0, 3}, {1, 3}},
        // Two special tiles side by side make a combo when switched, but by colour there is no move.
        MoveCase{"AdjacentSpecialTilesAreNoMove",
                 {"Y B G G",
                  "G Y R Y",
                  "G Rh Gb Y",
                  "Y B B R"},
                 false, {}, {}},
        // Special tiles take part by their colour.
        MoveCase{"SpecialTilesCountByColour",
                 {"Rt G G Y",
                  "Y Rb O R",
                  "Y Rv G B",
                  "G P B Y"},
                 true, {0, 3}, {1, 3}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });
// clang-format on

// Boards of four colours hold moves in all sorts of places; the search must always agree with actually
// trying every exchange in the same order.
TEST(MoveSearch, AgreesWithTryingEveryExchange) {
    engine::RandomSource random(20240611);
    int withMove = 0;
    for (int n = 0; n < 3000; ++n) {
        const int columns = 2 + random.Range(0, 8), rows = 2 + random.Range(0, 8);
        BoardTileGrid grid = RandomFourColourGrid(random, columns, rows);
        BoardTileIndexData from, to;
        bool expected = boardtest::BruteForceFirstMove(grid, from, to);
        auto [selected, switched] = BoardHelper::FindValidSelectedAndSwitchedTiles(grid);
        ASSERT_EQ(selected != nullptr, expected) << testing::PrintToString(boardtest::Ascii(grid));
        if (!expected)
            continue;
        ++withMove;
        ASSERT_EQ(selected, grid.At(from)) << testing::PrintToString(boardtest::Ascii(grid));
        ASSERT_EQ(switched, grid.At(to)) << testing::PrintToString(boardtest::Ascii(grid));
    }
    // Both outcomes were exercised.
    EXPECT_GT(withMove, 100);
    EXPECT_LT(withMove, 2900);
}

}  // namespace

// The quick test of one exchange (used to keep a settled board's hint without searching again) must say
// yes exactly for the exchanges that put the moved tile into a line, and no for tiles not on the grid.
TEST(MoveSearch, OneExchangeIsAMoveExactlyWhenItMakesALine) {
    engine::RandomSource random(20260105);
    auto colorAt = [](const BoardTileGrid& grid, int c, int r) {
        const BoardTileData* tile = grid.At(c, r);
        return tile ? static_cast<int>(tile->TileColorType()) : -1;
    };
    // Exchanges the two colours and measures the moved colour's runs through the target cell.
    auto makesLine = [&](const BoardTileGrid& grid, BoardTileIndexData from, BoardTileIndexData to) {
        const int k = colorAt(grid, from.ColumnIndex, from.RowIndex);
        if (k == colorAt(grid, to.ColumnIndex, to.RowIndex))
            return false;
        auto after = [&](int c, int r) {
            if (c == to.ColumnIndex && r == to.RowIndex)
                return k;
            if (c == from.ColumnIndex && r == from.RowIndex)
                return colorAt(grid, to.ColumnIndex, to.RowIndex);
            return colorAt(grid, c, r);
        };
        auto run = [&](int dc, int dr) {
            int n = 0;
            for (int c = to.ColumnIndex + dc, r = to.RowIndex + dr; after(c, r) == k; c += dc, r += dr)
                ++n;
            return n;
        };
        return run(1, 0) + run(-1, 0) >= 2 || run(0, 1) + run(0, -1) >= 2;
    };
    int valid = 0;
    for (int n = 0; n < 500; ++n) {
        const int columns = 2 + random.Range(0, 7), rows = 2 + random.Range(0, 7);
        BoardTileGrid grid = RandomFourColourGrid(random, columns, rows);
        const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                for (const auto& d : dirs) {
                    const BoardTileIndexData from{c, r}, to{c + d[0], r + d[1]};
                    if (!grid.Contains(to.ColumnIndex, to.RowIndex))
                        continue;
                    const bool expected = makesLine(grid, from, to);
                    valid += expected;
                    ASSERT_EQ(BoardHelper::IsValidSwitch(grid, grid.At(from), grid.At(to)), expected)
                        << c << "," << r << " towards " << to.ColumnIndex << "," << to.RowIndex << "\n"
                        << testing::PrintToString(boardtest::Ascii(grid));
                }
        auto [selected, switched] = BoardHelper::FindValidSelectedAndSwitchedTiles(grid);
        if (selected) {
            EXPECT_TRUE(BoardHelper::IsValidSwitch(grid, selected, switched));
        }
    }
    EXPECT_GT(valid, 100);

    // clang-format off
    BoardTileGrid grid = Grid({"R G G Y",
                               "Y R O R",
                               "Y R G B",
                               "G P B Y"},
                              Kinds());
    // clang-format on
    ASSERT_TRUE(BoardHelper::IsValidSwitch(grid, grid.At(0, 3), grid.At(1, 3)));
    BoardTileData elsewhere(*grid.At(0, 3));
    EXPECT_FALSE(BoardHelper::IsValidSwitch(grid, &elsewhere, grid.At(1, 3)));
    EXPECT_FALSE(BoardHelper::IsValidSwitch(grid, grid.At(0, 3), nullptr));
    // Not side by side.
    EXPECT_FALSE(BoardHelper::IsValidSwitch(grid, grid.At(0, 3), grid.At(2, 3)));
}

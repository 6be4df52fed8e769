// Fresh boards, reshuffles and the colour counts they start from.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/core/Console.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/BoardTestSupport.h"
#include "game/rules/board/Match3BoardGenerator.h"

using boardtest::ScriptedRandom;

namespace {
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    return kinds;
}

std::shared_ptr<BoardScriptableConfigDataObject> Asset(int columns, int rows,
                                                       BoardTileColorTypePercentageMap shares = {}) {
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->Id = "Test";
    asset->DimensionsData = {columns, rows};
    asset->BoardWillBeCreatedInGame = true;
    if (!shares.empty())
        asset->TileColorTypePercentage = std::move(shares);
    return asset;
}

std::vector<int> Values(const BoardColorCountMap& counts) {
    std::vector<int> values;
    for (const auto& entry : counts)
        values.push_back(entry.Value);
    return values;
}

// (type, colour, arrow direction) of every special tile.
std::multiset<std::tuple<int, int, int>> Specials(const BoardTileGrid& grid) {
    std::multiset<std::tuple<int, int, int>> specials;
    for (const BoardTileData* tile : grid.Cells()) {
        if (!tile->IsSpecial())
            continue;
        const auto* arrow = AsArrow(tile->ConfigData.get());
        specials.emplace(static_cast<int>(tile->TileType()), static_cast<int>(tile->TileColorType()),
                         arrow ? static_cast<int>(arrow->ArrowType) : -1);
    }
    return specials;
}

void ExpectWellFormed(const BoardTileGrid& grid, int columns, int rows, BoardTileState state) {
    ASSERT_EQ(grid.ColumnCount(), columns);
    ASSERT_EQ(grid.RowCount(), rows);
    std::set<std::string> ids;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const BoardTileData* tile = grid.At(c, r);
            ASSERT_NE(tile, nullptr);
            ASSERT_NE(tile->ConfigData, nullptr);
            EXPECT_EQ(tile->IndexData, BoardTileIndexData(c, r));
            EXPECT_EQ(tile->State, state);
            ids.insert(tile->Id);
        }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(columns * rows)) << "tile ids repeat";
}

TEST(ColorCounts, DefaultSharesOnSevenByEight) {
    auto asset = Asset(7, 8);
    // Fresh boards round half to even: 10.08 gives 10, 5.6 gives 6.
    EXPECT_EQ(Values(Match3BoardGenerator::GetFreshColorCounts(*asset)),
              (std::vector<int>{10, 10, 6, 10, 10, 10}));
    // The remaining counts round up.
    EXPECT_EQ(Values(BoardHelper::GetRemainingTileTypeCountMap(*asset, nullptr)),
              (std::vector<int>{11, 11, 6, 11, 11, 11}));
}

TEST(ColorCounts, FreshCountsRoundHalvesToEven) {
    struct Case {
        float share;
        int cells;
        int count;
    } cases[] = {{25, 50, 12}, {75, 18, 14}, {50, 5, 2}, {50, 7, 4}, {0, 64, 0}};
    for (const auto& c : cases) {
        auto asset = Asset(c.cells, 1, {{BoardTileColorType::Green, c.share}});
        EXPECT_EQ(Values(Match3BoardGenerator::GetFreshColorCounts(*asset)), std::vector<int>{c.count})
            << c.share << "% of " << c.cells;
    }
}

TEST(ColorCounts, KeepTheAssetsColourOrder) {
    auto asset = Asset(
        4, 4,
        {{BoardTileColorType::Orange, 50}, {BoardTileColorType::Red, 25}, {BoardTileColorType::Blue, 25}});
    auto counts = Match3BoardGenerator::GetFreshColorCounts(*asset);
    ASSERT_EQ(counts.Count(), 3);
    EXPECT_EQ(counts[0].Color, BoardTileColorType::Orange);
    EXPECT_EQ(counts[1].Color, BoardTileColorType::Red);
    EXPECT_EQ(counts[2].Color, BoardTileColorType::Blue);
}

TEST(ColorCounts, RemainingCountsLeaveOutEmptyAndSpecialTiles) {
    auto asset = Asset(3, 2, {{BoardTileColorType::Red, 50}, {BoardTileColorType::Green, 50}});
    BoardTileGrid grid = boardtest::Grid(
        {
            "R R Rh",
            "G G Y",
        },
        Kinds());
    grid.At(1, 1)->State = BoardTileState::Spawning;
    grid.At(0, 0)->State = BoardTileState::Blasted;
    // Red: 3 - (0,1); Green: 3 - (1,0). The Spawning and Blasted plain tiles, the arrow and the yellow tile
    // (a colour without a share) take nothing off.
    EXPECT_EQ(Values(BoardHelper::GetRemainingTileTypeCountMap(*asset, &grid)), (std::vector<int>{2, 2}));
}

TEST(FreshBoard, NeverHoldsALineAndAlwaysHasAMove) {
    engine::RandomSource engineSource(7), sharedSource(8);
    EngineBoardRandomSource engineRange(engineSource), shared(sharedSource);
    Match3BoardGenerator generator(Kinds(), {engineRange, shared});
    struct Size {
        int columns, rows;
    } sizes[] = {{8, 8}, {7, 8}, {5, 9}, {9, 5}, {6, 4}};
    for (auto size : sizes) {
        auto asset = Asset(size.columns, size.rows);
        for (int n = 0; n < 300; ++n) {
            BoardTileGrid grid = generator.GenerateBoard(*asset, BoardTileState::Spawning);
            ExpectWellFormed(grid, size.columns, size.rows, BoardTileState::Spawning);
            ASSERT_FALSE(boardtest::HasLine(grid)) << testing::PrintToString(boardtest::Ascii(grid));
            BoardTileIndexData from, to;
            ASSERT_TRUE(boardtest::BruteForceFirstMove(grid, from, to))
                << testing::PrintToString(boardtest::Ascii(grid));
            for (const BoardTileData* tile : grid.Cells())
                ASSERT_FALSE(tile->IsSpecial());
        }
    }
}

// Shares far below or above 100 per cent are used as they stand: the counts run out (or never do) and the
// draws fall back to even picks, but only colours with a share ever appear.
TEST(FreshBoard, SharesThatDoNotAddUpStillMakeGoodBoards) {
    engine::RandomSource engineSource(21), sharedSource(22);
    EngineBoardRandomSource engineRange(engineSource), shared(sharedSource);
    Match3BoardGenerator generator(Kinds(), {engineRange, shared});
    for (float share : {5.0f, 60.0f}) {
        auto asset = Asset(8, 8,
                           {{BoardTileColorType::Purple, share},
                            {BoardTileColorType::Red, share},
                            {BoardTileColorType::Yellow, share},
                            {BoardTileColorType::Green, share}});
        for (int n = 0; n < 200; ++n) {
            BoardTileGrid grid = generator.GenerateBoard(*asset, BoardTileState::Idle);
            ASSERT_FALSE(boardtest::HasLine(grid)) << share;
            ASSERT_TRUE(Match3BoardGenerator::HasPossibleMoves(grid)) << share;
            for (const BoardTileData* tile : grid.Cells())
                ASSERT_NE(
                    asset->TileColorTypePercentage.end(),
                    std::find_if(asset->TileColorTypePercentage.begin(), asset->TileColorTypePercentage.end(),
                                 [&](const auto& entry) { return entry.first == tile->TileColorType(); }));
        }
    }
}

TEST(FreshBoard, FollowsTheColourSharesOverManyBoards) {
    engine::RandomSource engineSource(11), sharedSource(12);
    EngineBoardRandomSource engineRange(engineSource), shared(sharedSource);
    Match3BoardGenerator generator(Kinds(), {engineRange, shared});
    auto asset = Asset(8, 8);  // 18, 18, 10, 18, 18, 18 per cent
    std::map<BoardTileColorType, int> seen;
    const int boards = 500;
    for (int n = 0; n < boards; ++n) {
        BoardTileGrid grid = generator.GenerateBoard(*asset, BoardTileState::Idle);
        for (const BoardTileData* tile : grid.Cells())
            ++seen[tile->TileColorType()];
    }
    const double cells = boards * 64.0;
    EXPECT_NEAR(seen[BoardTileColorType::Blue] / cells, 0.10, 0.02);
    EXPECT_NEAR(seen[BoardTileColorType::Red] / cells, 0.18, 0.02);
    EXPECT_NEAR(seen[BoardTileColorType::Orange] / cells, 0.18, 0.02);
}

// One column of four cells, Red 75% and Green 25% (counts 3 and 1). Each cell draws its type, then its
// colour weighted by all counts; a colour that would complete a line is no candidate, and a draw that walks
// past every candidate falls back to an even pick on the shared generator. A board without a move starts
// over.
TEST(FreshBoard, DrawsInTheFixedOrder) {
    ScriptedRandom engineRange("engine"), shared("shared");
    Match3BoardGenerator generator(Kinds(), {engineRange, shared});
    auto asset = Asset(1, 4, {{BoardTileColorType::Red, 75}, {BoardTileColorType::Green, 25}});
    // First attempt: G R R G, which has no move.
    engineRange.Expect({{0, 4, 0},
                        {0, 4, 3},  // type; colour 3 walks past Red (3) to Green
                        {0, 3, 0},
                        {0, 3, 0},  // Red
                        {0, 2, 0},
                        {0, 2, 0},  // Red
                        {0, 1, 0},
                        {0, 1, 0}});  // Red would complete a line; 0 walks past Green (0)
    shared.Expect({{0, 1, 0}});       // the even pick among the one candidate: Green
    // Second attempt: R R G R, where the top red moving down lines up.
    engineRange.Expect({{0, 4, 0},
                        {0, 4, 0},  // Red
                        {0, 3, 0},
                        {0, 3, 0},  // Red
                        {0, 2, 0},
                        {0, 2, 1}});             // Red is no candidate; 1 walks past Green (1)
    shared.Expect({{0, 1, 0}});                  // Green
    engineRange.Expect({{0, 1, 0}, {0, 1, 0}});  // Red (1 left), Green (0 left)
    BoardTileGrid grid = generator.GenerateBoard(*asset, BoardTileState::Idle);
    EXPECT_TRUE(engineRange.Done());
    EXPECT_TRUE(shared.Done());
    EXPECT_EQ(boardtest::Ascii(grid), (std::vector<std::string>{"R", "G", "R", "R"}));
}

TEST(FreshBoard, ABoardThatCannotAvoidLinesEndsAfterBoundedAttempts) {
    engine::RandomSource engineSource(3), sharedSource(4);
    EngineBoardRandomSource engineRange(engineSource), shared(sharedSource);
    Match3BoardGenerator generator(Kinds(), {engineRange, shared});
    // One colour: the third cell of every column has no candidate.
    auto asset = Asset(4, 4, {{BoardTileColorType::Red, 100}});
    engine::ConsoleCapture console;
    BoardTileGrid grid = generator.GenerateBoard(*asset, BoardTileState::Idle);
    ExpectWellFormed(grid, 4, 4, BoardTileState::Idle);
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "the last one is kept"));
}

class Reshuffle : public testing::Test {
protected:
    // A board of the given asset whose live grid is `rows`.
    BoardData Board(std::shared_ptr<BoardScriptableConfigDataObject> asset,
                    std::initializer_list<std::string_view> rows, Match3BoardGenerator& generator) {
        asset->BoardWillBeCreatedInGame = true;
        BoardData board(asset, false, generator);
        board.UpdateBoardTileDataArray(boardtest::Grid(rows, Kinds()));
        return board;
    }
};

// One column of four, Red 75% and Green 25%, holding one vertical red arrow. Each cell draws an index
// over the remaining plain and special tiles; a plain one then draws its colour. A candidate that completes
// a line is drawn again from the index on.
TEST_F(Reshuffle, DrawsInTheFixedOrder) {
    engine::RandomSource seedSource(1);
    EngineBoardRandomSource seeded(seedSource);
    ScriptedRandom engineRange("engine"), shared("shared");
    Match3BoardGenerator setup(Kinds(), {seeded, seeded});
    BoardData board = Board(Asset(1, 4, {{BoardTileColorType::Red, 75}, {BoardTileColorType::Green, 25}}),
                            {"G", "R", "G", "Rv"}, setup);
    Match3BoardGenerator generator(Kinds(), {engineRange, shared});
    engineRange.Expect({{0, 4, 0},  // the arrow
                        {0, 3, 2},
                        {0, 3, 0},  // plain, Red
                        {0, 2, 1},
                        {0, 2, 0},  // plain, Red: completes a line, so again
                        {0, 2, 0},
                        {0, 2, 1},  // plain, Green
                        {0, 1, 0},
                        {0, 1, 0}});  // plain, Red
    BoardTileGrid grid = generator.GenerateBoard(board, BoardTileState::Spawning);
    EXPECT_TRUE(engineRange.Done());
    EXPECT_TRUE(shared.Done());
    EXPECT_EQ(boardtest::Ascii(grid), (std::vector<std::string>{"R", "G", "R", "Rv"}));
    EXPECT_EQ(grid.At(0, 0)->ConfigData,
              Kinds().GetArrowTileConfigData(BoardTileColorType::Red, BoardTileArrowType::Vertical));
    ExpectWellFormed(grid, 1, 4, BoardTileState::Spawning);
}

TEST_F(Reshuffle, KeepsTheSpecialTilesKindsAndColoursOrGivesAFreshBoard) {
    engine::RandomSource engineSource(99), sharedSource(100);
    EngineBoardRandomSource engineRange(engineSource), shared(sharedSource);
    Match3BoardGenerator generator(Kinds(), {engineRange, shared});
    // No move is left; a horizontal red arrow and a vertical blue one must survive the reshuffle.
    BoardData board = Board(Asset(4, 4),
                            {
                                "Y B G G",
                                "G Y Rh Y",
                                "G R G Y",
                                "Y Bv B R",
                            },
                            generator);
    ASSERT_FALSE(Match3BoardGenerator::HasPossibleMoves(board.CurrentTileDataArray));
    const auto wanted = Specials(board.CurrentTileDataArray);
    std::set<std::string> oldIds;
    for (const BoardTileData* tile : board.CurrentTileDataArray.Cells())
        oldIds.insert(tile->Id);
    int kept = 0;
    std::set<std::pair<int, int>> arrowCells;
    engine::ConsoleCapture console;  // now and then a cell fits no tile and a fresh board is made
    for (int n = 0; n < 300; ++n) {
        BoardTileGrid grid = generator.GenerateBoard(board, BoardTileState::Spawning);
        ExpectWellFormed(grid, 4, 4, BoardTileState::Spawning);
        ASSERT_FALSE(boardtest::HasLine(grid)) << testing::PrintToString(boardtest::Ascii(grid));
        ASSERT_TRUE(Match3BoardGenerator::HasPossibleMoves(grid));
        for (const BoardTileData* tile : grid.Cells())
            ASSERT_EQ(oldIds.count(tile->Id), 0u) << "an id was reused";
        auto specials = Specials(grid);
        if (specials.empty())
            continue;  // the reshuffle had no move: a fresh board replaced it
        ASSERT_EQ(specials, wanted) << testing::PrintToString(boardtest::Ascii(grid));
        ++kept;
        for (const BoardTileData* tile : grid.Cells())
            if (tile->IsSpecial())
                arrowCells.emplace(tile->IndexData.ColumnIndex, tile->IndexData.RowIndex);
    }
    EXPECT_GT(kept, 100);
    // The special tiles land on drawn cells, not where they stood.
    EXPECT_GT(arrowCells.size(), 8u);
}

// A cell that no tile left can take ends the reshuffle at once and a fresh board replaces it. That is a
// normal end: near the end of a board the reshuffle's counts have run out and its plain draw gives one
// colour only, which may complete a line (the last cell of an 8x8 board now and then). It is logged, not
// reported as an error.
TEST_F(Reshuffle, ACellNoTileLeftFitsGivesAFreshBoardWithoutAnError) {
    struct Case {
        const char* what;
        std::shared_ptr<BoardScriptableConfigDataObject> asset;
        std::initializer_list<std::string_view> rows;
        int runs;
    };
    const Case cases[] = {
        // Only Red is left to place plain, and three red specials: the third cell fits nothing.
        {"three red specials", Asset(1, 3, {{BoardTileColorType::Red, 100}}), {"Rt", "Rb", "Rv"}, 1},
        // Counts Red 3, Green 1 and no special: when the first three cells come out Green, Red, Red, the
        // last draw can only give Red, which lines up with the two below.
        {"the last plain draw is fixed",
         Asset(1, 4, {{BoardTileColorType::Red, 75}, {BoardTileColorType::Green, 25}}),
         {"R", "R", "G", "R"},
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RandomSource engineSource(5), sharedSource(6);
        EngineBoardRandomSource engineRange(engineSource), shared(sharedSource);
        Match3BoardGenerator generator(Kinds(), {engineRange, shared});
        BoardData board = Board(c.asset, c.rows, generator);
        const int rows = static_cast<int>(c.rows.size());
        engine::ConsoleCapture console;
        for (int n = 0; n < c.runs; ++n) {
            BoardTileGrid grid = generator.GenerateBoard(board, BoardTileState::Idle);
            ExpectWellFormed(grid, 1, rows, BoardTileState::Idle);
        }
        EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Log, "no tile left fits column 0"));
        EXPECT_FALSE(console.Contains(engine::ConsoleLevel::Error, "no tile fits"));
    }
}
}  // namespace

// Special tiles set off by a group: their shapes, the draws of a thunder, and the chains they start, with
// the delays that add up along a chain.
#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/MatchTestSupport.h"

namespace {
using Draw = boardtest::ScriptedRandom::Draw;
using matchtest::SwitchCase;

struct BlastCase {
    const char* name;
    std::vector<std::string_view> rows;
    BoardTileIndexData tile;
    // The group that takes the special tile, and so has blasted these cells already.
    std::vector<BoardTileIndexData> parent;
    std::vector<std::string> groups;
    std::vector<Draw> draws = {};
    int bombSize = 3;
    int thunderCount = 2;
};

void PrintTo(const BlastCase& c, std::ostream* os) {
    *os << c.name;
}

class Blasts : public testing::TestWithParam<BlastCase> {
protected:
    boardtest::LogChannels channels;
    matchtest::ScriptedChecker checker;
};

// One special tile handed to the checker by a line that took it; the groups after that line.
TEST_P(Blasts, TakeTheirShapeOfFreeCells) {
    const BlastCase& c = GetParam();
    checker.ExpectDraws(c.draws);
    const BoardTileConfigDataSet kinds = matchtest::Kinds(c.bombSize, c.thunderCount);
    auto board = matchtest::MakeBoard(c.rows, kinds);
    const BoardTileGrid& grid = board->CurrentTileDataArray;
    const MatchChecker::BoardScope working(grid);
    std::vector<const BoardTileData*> parent;
    BlastedTileIdList blasted;
    for (BoardTileIndexData cell : c.parent) {
        parent.push_back(grid.At(cell));
        blasted.Add(grid.At(cell)->Id);
    }
    MatchGroupDataList groups;
    groups.emplace_back(BlastType::Match, *parent.front(), parent, parent, 0.0f, true);

    MatchChecker::CheckSpecialTileMatchGroupData(*grid.At(c.tile), board->TileDataArrayOnBlast, 0, groups,
                                                 blasted);

    auto described = matchtest::Describe(groups);
    described.erase(described.begin());
    EXPECT_EQ(described, c.groups);
    EXPECT_TRUE(checker.Thunder.Done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shapes, Blasts,
    testing::Values(
        BlastCase{"HorizontalArrowInTheFirstColumnTakesTheWholeRow",
                  {"B Y B Y B",
                   "Rh O P O P"},
                  {0, 0},
                  {{0, 0}},
                  {"HorizontalArrow 0,0 +0.00: 1,0 2,0 3,0 4,0"}},
        BlastCase{"HorizontalArrowInTheLastColumnTakesTheWholeRow",
                  {"P O P O Rh"},
                  {4, 0},
                  {{4, 0}},
                  {"HorizontalArrow 4,0 +0.00: 0,0 1,0 2,0 3,0"}},
        BlastCase{"VerticalArrowSkipsBlastedCells",
                  {"B Y",
                   "P O",
                   "Rv Y",
                   "P O"},
                  {0, 1},
                  {{0, 1}, {0, 3}},
                  {"VerticalArrow 0,1 +0.00: 0,0 0,2"}},
        BlastCase{"BombInTheCorner",
                  {"B Y B",
                   "P O P",
                   "Rb Y B"},
                  {0, 0},
                  {{0, 0}},
                  {"Bomb 0,0 +0.00: 1,0 0,1 1,1"}},
        BlastCase{"BombArmsThenDiagonals",
                  {"B Y B",
                   "P Rb P",
                   "B Y B"},
                  {1, 1},
                  {{1, 1}},
                  {"Bomb 1,1 +0.00: 0,1 2,1 1,0 1,2 2,2 0,2 2,0 0,0"}},
        BlastCase{"BombOfFiveReachesTwoCells",
                  {"B Y B Y B",
                   "P O P O P",
                   "B Y Rb Y B",
                   "P O P O P",
                   "B Y B Y B"},
                  {2, 2},
                  {{2, 2}},
                  {"Bomb 2,2 +0.00: 1,2 3,2 0,2 4,2 2,1 2,3 2,0 2,4 3,3 1,3 3,1 1,1"},
                  {},
                  5},
        // Every cell is blasted already: the group is still made, and empty.
        BlastCase{"ArrowOnABlastedRow",
                  {"Rh R R"},
                  {0, 0},
                  {{0, 0}, {1, 0}, {2, 0}},
                  {"HorizontalArrow 0,0 +0.00:"}},
        // Candidates are every cell but the thunder's own; a draw on a blasted tile is lost and the cell
        // stays, a taken cell leaves the draw.
        BlastCase{"ThunderLosesDrawsOnBlastedTiles",
                  {"B Y B",
                   "P Rt P",
                   "B Y B"},
                  {1, 1},
                  {{1, 1}, {0, 0}, {2, 2}},
                  {"Thunder 1,1 +0.00: 0,1 0,2"},
                  {{0, 8, 0}, {0, 8, 1}, {0, 7, 1}},
                  3,
                  3}),
    [](const testing::TestParamInfo<BlastCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Blasts, AThunderWithMoreDrawsThanCellsTakesWhatThereIsAndStops) {
    checker.ExpectDraws({{0, 1, 0}});
    const BoardTileConfigDataSet kinds = matchtest::Kinds(3, 3);
    auto board = matchtest::MakeBoard({"Rt G"}, kinds);
    const BoardTileGrid& grid = board->CurrentTileDataArray;
    const MatchChecker::BoardScope working(grid);
    std::vector<const BoardTileData*> parent{grid.At(0, 0)};
    BlastedTileIdList blasted;
    blasted.Add(grid.At(0, 0)->Id);
    MatchGroupDataList groups;
    groups.emplace_back(BlastType::Match, *grid.At(0, 0), parent, parent, 0.0f, true);
    engine::ConsoleCapture console;

    MatchChecker::CheckSpecialTileMatchGroupData(*grid.At(0, 0), board->TileDataArrayOnBlast, 0, groups,
                                                 blasted);

    EXPECT_EQ(matchtest::Describe(groups.back()), "Thunder 0,0 +0.00: 1,0");
    EXPECT_TRUE(checker.Thunder.Done());
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "no cell left to draw after 1 of 3 draws"));
}

class Chains : public testing::TestWithParam<SwitchCase> {
protected:
    boardtest::LogChannels channels;
    matchtest::ScriptedChecker checker;
};

TEST_P(Chains, RunDepthFirstBehindTheirGuard) {
    matchtest::ExpectSwitch(GetParam(), checker);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Switches, Chains,
    testing::Values(
        // The line's bomb comes first in the line (right of the moved tile before left), and its whole
        // chain comes before the arrow at the line's far end.
        SwitchCase{"EachChainIsCompleteBeforeTheNextSpecialTile",
                   {"B Y B Y B",
                    "P O R O Gv",
                    "Rv R G Rb Y"},
                   {2, 1},
                   InputDirection::Down,
                   {"Match 2,0 +0.00: 2,0 3,0 1,0 0,0", "Bomb 3,0 +0.00: 4,0 3,1 4,1 2,1",
                    "VerticalArrow 4,1 +0.00: 4,2",
                    "VerticalArrow 0,0 +0.00: 0,1 0,2"}},
        // The green line repeats the bomb that the red arrow set off already; the bomb goes off once.
        SwitchCase{"ATileSetOffAlreadyIsNotSetOffAgain",
                   {"B G R Y",
                    "P Gb Rh O",
                    "B R G Y",
                    "P O P O"},
                   {1, 1},
                   InputDirection::Right,
                   {"Match 2,1 +0.00: 2,1 2,2 2,3", "HorizontalArrow 2,2 +0.00: 0,2 1,2 3,2",
                    "Bomb 1,2 +0.04: 1,1 1,3 0,3 0,1", "Match 1,1 +0.00: 1,1 1,2 1,3"}},
        // The moved arrow stands in both of its lines and heads their group, so it goes off for each;
        // the second time nothing is left in its row.
        SwitchCase{"AnArrowInBothLinesGoesOffTwice",
                   {"B Y R Y B",
                    "P O R O P",
                    "B Rh G R R",
                    "P O P O P",
                    "B Y B Y B"},
                   {1, 2},
                   InputDirection::Right,
                   {"Match 2,2 +0.00: 2,2 3,2 4,2 2,3 2,4", "HorizontalArrow 2,2 +0.00: 0,2 1,2",
                    "HorizontalArrow 2,2 +0.00:"}}),
    matchtest::CaseName);
// clang-format on

// A line with delay 0 takes a horizontal arrow; the arrow's row holds a bomb three columns away, whose
// area holds a thunder. Each group starts when its parent blasts the tile that set it off.
TEST_F(Blasts, ChainDelaysAddUpFromParentToChild) {
    SwitchMatchResultData result = matchtest::ExpectSwitch(
        {"ArrowBombThunder",
         {
             "G R B Y Pt Y",
             "Rh O P Bb P O",
             "R Y B Y B Y",
         },
         {1, 2},
         InputDirection::Left,
         {"Match 0,2 +0.00: 0,2 0,1 0,0", "HorizontalArrow 0,1 +0.00: 1,1 2,1 3,1 4,1 5,1",
          "Bomb 3,1 +0.12: 3,0 3,2 4,2 2,2 4,0 2,0", "Thunder 4,2 +0.92: 5,2"},
         {{0, 17, 15}, {0, 17, 16}}},
        checker);
    const auto& groups = result.MatchGroupDataList;
    ASSERT_EQ(groups.size(), 4u);
    // The bomb blasts 0.12 s into the arrow's sweep; the thunder waits for its effect inside the bomb's.
    EXPECT_FLOAT_EQ(groups[1].BlastTileDataList[2].Delay, 0.12f);
    EXPECT_FLOAT_EQ(groups[2].Delay, 0.12f);
    EXPECT_FLOAT_EQ(groups[2].BlastTileDataList[2].Delay, 0.8f);
    EXPECT_FLOAT_EQ(groups[3].Delay, 0.12f + 0.8f);
    for (std::size_t i = 1; i < groups.size(); ++i)
        EXPECT_FALSE(groups[i].IsInitialMatch);
}
}  // namespace

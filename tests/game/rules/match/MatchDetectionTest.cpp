// Lines a switch forms around its two tiles, and the lines of a settled board with their junctions.
#include <gtest/gtest.h>

#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/MatchTestSupport.h"

namespace {
using Draw = boardtest::ScriptedRandom::Draw;

const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = matchtest::Kinds();
    return kinds;
}

using matchtest::SwitchCase;

class SwitchLines : public testing::TestWithParam<SwitchCase> {
protected:
    boardtest::LogChannels channels;
    matchtest::ScriptedChecker checker;
};

// Cells read "column,row"; a group's tiles are listed in the order the line was walked: the moved tile,
// then right (or up) near to far, then left (or down).
TEST_P(SwitchLines, FormTheirGroupsAroundTheMovedTiles) {
    SwitchMatchResultData result = matchtest::ExpectSwitch(GetParam(), checker);
    EXPECT_EQ(result.MatchResult, MatchResult::DefaultMatch);
    for (const MatchGroupData& group : result.MatchGroupDataList)
        EXPECT_EQ(group.IsInitialMatch, group.BlastType == BlastType::Match);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shapes, SwitchLines,
    testing::Values(
        SwitchCase{"LineOf3",
                   {"B Y B Y B",
                    "P O R O P",
                    "R R G Y B"},
                   {2, 1},
                   InputDirection::Down,
                   {"Match 2,0 +0.00: 2,0 1,0 0,0"}},
        SwitchCase{"LineOf4ThroughTheMovedTile",
                   {"B Y B Y B",
                    "P O R O P",
                    "R R G R B"},
                   {2, 1},
                   InputDirection::Down,
                   {"Match 2,0 +0.00: 2,0 3,0 1,0 0,0"}},
        SwitchCase{"LineOf5",
                   {"B Y B Y B",
                    "P O R O P",
                    "R R G R R"},
                   {2, 1},
                   InputDirection::Down,
                   {"Match 2,0 +0.00: 2,0 3,0 4,0 1,0 0,0"}},
        SwitchCase{"VerticalLine",
                   {"B R G Y B",
                    "P O R O P",
                    "B Y R Y B"},
                   {1, 2},
                   InputDirection::Right,
                   {"Match 2,2 +0.00: 2,2 2,1 2,0"}},
        // The corner stood in both lines; the group holds it once.
        SwitchCase{"LWithTheMovedTileAtTheCorner",
                   {"B Y R Y B",
                    "P O R O P",
                    "B R G R R",
                    "P O P O P",
                    "B Y B Y B"},
                   {1, 2},
                   InputDirection::Right,
                   {"Match 2,2 +0.00: 2,2 3,2 4,2 2,3 2,4"}},
        SwitchCase{"TWithTheMovedTileInTheMiddleOfTheBar",
                   {"B Y R Y B",
                    "P O R O P",
                    "B R G R B",
                    "P O R O P",
                    "B Y B Y B"},
                   {2, 1},
                   InputDirection::Up,
                   {"Match 2,2 +0.00: 2,2 3,2 1,2 2,3 2,4"}},
        SwitchCase{"TWithTheMovedTileAtTheEndOfTheBar",
                   {"B Y B Y B",
                    "P O R O P",
                    "B R G R R",
                    "P O R O P",
                    "B Y B Y B"},
                   {1, 2},
                   InputDirection::Right,
                   {"Match 2,2 +0.00: 2,2 3,2 4,2 2,3 2,1"}},
        SwitchCase{"BothTilesFormLinesTheSelectedTilesFirst",
                   {"B G R Y B",
                    "P G R O P",
                    "B R G Y B"},
                   {1, 0},
                   InputDirection::Right,
                   {"Match 2,0 +0.00: 2,0 2,1 2,2", "Match 1,0 +0.00: 1,0 1,1 1,2"}},
        // A thunder tile in the line holds the line back for its effect; its own draws follow the line.
        SwitchCase{"LineWithAThunderTile",
                   {"B Y B Y B",
                    "P O R O P",
                    "Rt R G Y B"},
                   {2, 1},
                   InputDirection::Down,
                   {"Match 2,0 +0.80: 2,0 1,0 0,0", "Thunder 0,0 +0.80: 0,1 4,2"},
                   {{0, 14, 0}, {0, 13, 12}}}),
    matchtest::CaseName);
// clang-format on

struct CascadeCase {
    const char* name;
    std::vector<std::string_view> rows;
    std::vector<std::string> groups;
    std::vector<Draw> draws = {};
};

void PrintTo(const CascadeCase& c, std::ostream* os) {
    *os << c.name;
}

class Cascades : public testing::TestWithParam<CascadeCase> {
protected:
    boardtest::LogChannels channels;
    matchtest::ScriptedChecker checker;
};

// Each cell in scan order starts a run upwards, or else to the right; a crossing run may meet it at an odd
// run's middle or at either end, and its tile then heads the group.
TEST_P(Cascades, AreFoundInScanOrderWithTheirJunctions) {
    const CascadeCase& c = GetParam();
    checker.ExpectDraws(c.draws);
    auto board = matchtest::MakeBoard(c.rows, Kinds());
    MatchGroupDataList groups = MatchChecker::FindMatches(*board);
    EXPECT_EQ(matchtest::Describe(groups), c.groups);
    EXPECT_EQ(MatchChecker::BoardTileDataArray(), nullptr) << "the scan left its working board behind";
    EXPECT_TRUE(checker.Thunder.Done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boards, Cascades,
    testing::Values(
        CascadeCase{"NoLines",
                    {"P O P O",
                     "B Y B Y",
                     "P O P O",
                     "B Y B Y"},
                    {}},
        CascadeCase{"VerticalRunCrossedAtItsMiddle",
                    {"P O P O",
                     "R Y B Y",
                     "R R R O",
                     "R Y B Y"},
                    {"Match 0,1 +0.00: 0,0 0,1 0,2 1,1 2,1"}},
        // An even run is met only at its ends; the rest of the crossing line is too short on its own.
        CascadeCase{"EvenRunIsNotMetInTheMiddle",
                    {"R O P O",
                     "R Y B Y",
                     "R R R O",
                     "R Y B Y"},
                    {"Match 0,0 +0.00: 0,0 0,1 0,2 0,3"}},
        // The tile above the left end is red too, but two make no vertical run: the row is taken and met
        // at its middle.
        CascadeCase{"HorizontalRunCrossedAtItsMiddle",
                    {"P O P O",
                     "B R B Y",
                     "R R P O",
                     "R R R Y"},
                    {"Match 1,0 +0.00: 0,0 1,0 2,0 1,1 1,2"}},
        // The column meets the row off its junctions: the row's group keeps the crossing tile, and what is
        // left of the column is too short to blast again.
        CascadeCase{"RowOfFiveCrossedAtItsSecondCellMakesOneGroup",
                    {"P R P O P",
                     "R R R R R",
                     "B R B Y B"},
                    {"Match 0,1 +0.00: 0,1 1,1 2,1 3,1 4,1"}},
        CascadeCase{"TwoLinesInScanOrderEachHeadedByItsFirstTile",
                    {"P O P G",
                     "B Y B G",
                     "P O P G",
                     "R R R Y"},
                    {"Match 0,0 +0.00: 0,0 1,0 2,0", "Match 3,1 +0.00: 3,1 3,2 3,3"}},
        // The thunder's draws come right after its line and before the next line; a draw on a tile of
        // the line is lost and its cell stays in the draw.
        CascadeCase{"ThunderInALineDrawsBeforeTheNextLine",
                    {"P O P G",
                     "B Y B G",
                     "P O P G",
                     "Rt R R Y"},
                    {"Match 0,0 +0.80: 0,0 1,0 2,0", "Thunder 0,0 +0.80: 0,2",
                     "Match 3,1 +0.00: 3,1 3,2 3,3"},
                    {{0, 15, 3}, {0, 15, 1}}}),
    [](const testing::TestParamInfo<CascadeCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(MatchChecker, DescribesATileForTheGroupLogs) {
    auto board = matchtest::MakeBoard({"R Gv"}, Kinds());
    BoardTileData& arrow = *board->CurrentTileDataArray.At(1, 0);
    arrow.ConvertToSpecialTile = true;
    EXPECT_EQ(MatchChecker::GetTileLog(arrow),
              "(ColumnIndex: 1 - RowIndex: 0) - TileType: Arrow - TileColor: Green - State: Idle - "
              "ConvertToSpecialTile: True");
}
}  // namespace

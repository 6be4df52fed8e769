// A swipe becomes a switch only when the swap forms groups; a denied switch leaves the board as it was.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "game/rules/match/GameplaySwitchVerifyModule.h"
#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/MatchTestSupport.h"

namespace {
using matchtest::MakeBoard;
using matchtest::Swipe;

// Built on first use and kept until the program ends, so the boards of all tests here share one
// set of configurations.
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = matchtest::Kinds();
    return kinds;
}

// Everything about every cell of a grid, tile objects included.
std::vector<std::string> Dump(const BoardTileGrid& grid) {
    // Addresses of tiles and configurations are part of the text, so replacing a tile by an equal
    // copy shows as a change too. Each cell must hold a tile, as the pointers are read without a
    // check.
    std::vector<std::string> cells;
    for (const BoardTileData* tile : grid.Cells())
        cells.push_back(fmt::format("{} {} {},{} {},{} {},{},{} {} {} {}", static_cast<const void*>(tile),
                                    tile->Id, tile->IndexData.ColumnIndex, tile->IndexData.RowIndex,
                                    tile->Position.x, tile->Position.y, tile->Scale.x, tile->Scale.y,
                                    tile->Scale.z, static_cast<int>(tile->State), tile->ConvertToSpecialTile,
                                    static_cast<const void*>(tile->ConfigData.get())));
    return cells;
}

// A swipe from a cell with the expected answer. The target is given for invalid swipes as well:
// Down from 0,0 is invalid and still names 0,-1.
struct TargetCase {
    const char* name;
    BoardTileIndexData from;
    InputDirection direction;
    bool valid;
    BoardTileIndexData target;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchTarget : public testing::TestWithParam<TargetCase> {};

// Rows count upwards, so Up is the row above; a target off the board keeps its cell.
TEST_P(SwitchTarget, IsTheNeighbourInTheSwipesDirection) {
    const TargetCase& c = GetParam();
    auto board = MakeBoard({"R G B", "G B R", "B R G"}, Kinds());
    GameplaySwitchVerifyModule module(std::make_shared<GameplaySwitchVerifyModuleData>(board, nullptr));
    // Only the target is worked out here; no switch is initiated, so the tiles' colours play no
    // part.
    SwitchValidationData target = module.IsSwitchValid(*board->CurrentTileDataArray.At(c.from), c.direction);
    EXPECT_EQ(target.IsSwitchValid, c.valid);
    EXPECT_EQ(target.ColumnIndex, c.target.ColumnIndex);
    EXPECT_EQ(target.RowIndex, c.target.RowIndex);
}

// Two opposite corners cover each direction once with a neighbour and once without: 0,0 has tiles
// above and to the right, 2,2 has them below and to the left.
INSTANTIATE_TEST_SUITE_P(
    Swipes, SwitchTarget,
    testing::Values(TargetCase{"Up", {0, 0}, InputDirection::Up, true, {0, 1}},
                    TargetCase{"Right", {0, 0}, InputDirection::Right, true, {1, 0}},
                    TargetCase{"DownOffTheBottom", {0, 0}, InputDirection::Down, false, {0, -1}},
                    TargetCase{"LeftOffTheSide", {0, 0}, InputDirection::Left, false, {-1, 0}},
                    TargetCase{"UpOffTheTop", {2, 2}, InputDirection::Up, false, {2, 3}},
                    TargetCase{"RightOffTheSide", {2, 2}, InputDirection::Right, false, {3, 2}},
                    TargetCase{"Down", {2, 2}, InputDirection::Down, true, {2, 1}},
                    TargetCase{"Left", {2, 2}, InputDirection::Left, true, {1, 2}}),
    [](const testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

// Swipes on boards of plain tiles, looking at both the result and what the switch did to the live
// grid and the snapshot.
class SwitchVerify : public testing::Test {
protected:
    boardtest::LogChannels channels;
};

TEST_F(SwitchVerify, ASwitchThatFormsNothingIsDeniedAndChangesNothing) {
    auto board = MakeBoard(
        {
            "B Y B Y B",
            "P O R O P",
            "R R G Y B",
        },
        Kinds());
    // Taken before the swipe, for comparison cell by cell afterwards.
    const auto live = Dump(board->CurrentTileDataArray), snapshot = Dump(board->TileDataArrayOnBlast);
    int stateEvents = 0;
    // A tile whose state was changed and then restored would leave the dumps equal; counting the
    // events catches that as well.
    for (BoardTileData* tile : board->CurrentTileDataArray.Cells())
        tile->StateChangedEvent.Add([&](BoardTileData*, const framework::ZEventArgs&) { ++stateEvents; });

    // The blue tile moves between two yellows: B Y B B Y makes no line.
    SwitchMatchResultData result = Swipe(board, {4, 2}, InputDirection::Left);

    EXPECT_EQ(result.MatchResult, MatchResult::Denied);
    EXPECT_TRUE(result.MatchGroupDataList.empty());
    EXPECT_EQ(Dump(board->CurrentTileDataArray), live);
    EXPECT_EQ(Dump(board->TileDataArrayOnBlast), snapshot);
    EXPECT_EQ(stateEvents, 0);
    // The copies show the two tiles where they still stand.
    ASSERT_TRUE(result.SelectedBoardTileData && result.SwitchedBoardTileData);
    // A denied switch reports the cells from before the swipe, while a matched one reports the new
    // cells, as the next test shows.
    EXPECT_EQ(result.SelectedBoardTileData->IndexData, BoardTileIndexData(4, 2));
    EXPECT_EQ(result.SwitchedBoardTileData->IndexData, BoardTileIndexData(3, 2));
}

TEST_F(SwitchVerify, AMatchedSwitchExchangesTheTwoLiveTiles) {
    auto board = MakeBoard(
        {
            "B Y B Y B",
            "P O R O P",
            "R R G Y B",
        },
        Kinds());
    // The pointers are kept from before the swipe, to show that the tile objects themselves change
    // places and are not replaced by copies.
    BoardTileData* red = board->CurrentTileDataArray.At(2, 1);
    BoardTileData* green = board->CurrentTileDataArray.At(2, 0);
    const auto snapshot = Dump(board->TileDataArrayOnBlast);

    // The red tile drops from 2,1 to 2,0 and completes R R R in row 0. The group lists the moved
    // tile first and then the two to its left, going outwards.
    SwitchMatchResultData result = Swipe(board, {2, 1}, InputDirection::Down);

    EXPECT_EQ(result.MatchResult, MatchResult::DefaultMatch);
    EXPECT_EQ(matchtest::Describe(result.MatchGroupDataList),
              std::vector<std::string>{"Match 2,0 +0.00: 2,0 1,0 0,0"});
    // Cell, index and position must change together: the grid holds red at 2,0, and red's own
    // IndexData and Position say the same. Positions equal column and row because MakeBoard sets
    // them so.
    EXPECT_EQ(board->CurrentTileDataArray.At(2, 0), red);
    EXPECT_EQ(board->CurrentTileDataArray.At(2, 1), green);
    EXPECT_EQ(red->IndexData, BoardTileIndexData(2, 0));
    EXPECT_EQ(green->IndexData, BoardTileIndexData(2, 1));
    EXPECT_EQ(red->Position, engine::Vec2(2, 0));
    EXPECT_EQ(green->Position, engine::Vec2(2, 1));
    // The result holds copies, so tiles are matched by Id and not by address.
    EXPECT_EQ(result.SelectedBoardTileData->Id, red->Id);
    EXPECT_EQ(result.SelectedBoardTileData->IndexData, BoardTileIndexData(2, 0));
    EXPECT_EQ(result.SwitchedBoardTileData->Id, green->Id);
    EXPECT_EQ(result.SwitchedBoardTileData->Position, engine::Vec2(2, 1));
    // The snapshot keeps the board as it stood before the switch.
    EXPECT_EQ(Dump(board->TileDataArrayOnBlast), snapshot);
    // The group refers to the tiles by copies of them, taken in their new cells.
    EXPECT_EQ(result.MatchGroupDataList[0].OriginTileData.Id, red->Id);
    // The first entry is the moved red tile again, this time with the cell it came from.
    EXPECT_EQ(result.MatchGroupDataList[0].BlastTileDataListBeforeSwitch[0].BoardTileData.IndexData,
              BoardTileIndexData(2, 1));
}

// Two special tiles in the board notation, a colour letter followed by h or v for an arrow, b for
// a bomb or t for a thunder, and the combo they must make.
struct PairCase {
    const char* selected;
    const char* switched;
    BlastType combo;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.selected << "+" << c.switched;
}

// Runs each pair on the same board, with the pair standing one above the other in the middle
// column.
class SpecialPair : public testing::TestWithParam<PairCase> {
protected:
    boardtest::LogChannels channels;
};

// Two special tiles make a combo wherever they stand, even when their colours would form no line.
TEST_P(SpecialPair, IsNeverDenied) {
    const PairCase& c = GetParam();
    // The pair stands in column 2, the selected tile in row 1 and the switched one in row 2. The
    // plain tiles around it are neither red nor green, so no colour line can explain a match.
    const std::string middle = fmt::format("B Y {} Y B", c.switched),
                      below = fmt::format("P O {} O P", c.selected);
    auto board = MakeBoard({"B Y B Y B", "P O P O P", middle, below, "B Y B Y B"}, Kinds());
    BoardTileData* selected = board->CurrentTileDataArray.At(2, 1);

    // Thunder draws are not scripted in this fixture, so the checks below keep to the first group
    // and leave the drawn cells alone.
    SwitchMatchResultData result = Swipe(board, {2, 1}, InputDirection::Up);

    EXPECT_EQ(result.MatchResult, MatchResult::SpecialComboMatch);
    ASSERT_FALSE(result.MatchGroupDataList.empty());
    EXPECT_EQ(result.MatchGroupDataList[0].BlastType, c.combo);
    EXPECT_TRUE(result.MatchGroupDataList[0].IsInitialMatch);
    // The combo still exchanges the live tiles: the selected one now stands in the upper cell.
    EXPECT_EQ(board->CurrentTileDataArray.At(2, 2), selected);
}

// Mixed kinds appear in both orders, as the combo must not depend on which tile was swiped: Rh
// onto Gb and Rb onto Gh are both ArrowBomb. The last pair has one colour and two horizontal
// arrows and still makes PlusArrow.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SpecialPair,
    testing::Values(PairCase{"Rh", "Gv", BlastType::PlusArrow}, PairCase{"Rh", "Gb", BlastType::ArrowBomb},
                    PairCase{"Rb", "Gh", BlastType::ArrowBomb}, PairCase{"Rv", "Gt", BlastType::ArrowThunder},
                    PairCase{"Rt", "Gh", BlastType::ArrowThunder}, PairCase{"Rb", "Gb", BlastType::BombBomb},
                    PairCase{"Rb", "Gt", BlastType::BombThunder},
                    PairCase{"Rt", "Gb", BlastType::BombThunder},
                    PairCase{"Rt", "Gt", BlastType::ThunderThunder},
                    PairCase{"Rh", "Rh", BlastType::PlusArrow}),
    [](const testing::TestParamInfo<PairCase>& info) {
        // Test names allow no plus sign, so the pair is joined with underscores, as in Rh_Gv_0.
        return std::string(info.param.selected) + "_" + info.param.switched + "_" +
               std::to_string(info.index);
    });

// The check reads the trial board, where the red tile's copy stands in the cell it moved to, and lets go
// of it when the check is over, though the module (and its trial board) lives on.
TEST_F(SwitchVerify, TheTrialBoardIsTheCheckersBoardOnlyDuringTheCheck) {
    auto board = MakeBoard(
        {
            "B Y B Y B",
            "P O R O P",
            "R R G Y B",
        },
        Kinds());
    // Kept as a local so that it is still alive when the checker's board is looked at below.
    GameplaySwitchVerifyModule module(std::make_shared<GameplaySwitchVerifyModuleData>(board, nullptr));
    BoardTileData* red = board->CurrentTileDataArray.At(2, 1);
    const std::string redId = red->Id;
    module.InitiateSwitch(red);
    // The order matters: the selected tile first, then the target worked out from it, then the
    // check that needs both.
    module.SetSwitchedBoardTileData(module.IsSwitchValid(*red, InputDirection::Down));
    SwitchMatchResultData result = module.CheckSwitchMatched();
    EXPECT_EQ(MatchChecker::BoardTileDataArray(), nullptr);
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(result.MatchGroupDataList.size(), 1u);
    const MatchGroupData& line = result.MatchGroupDataList.front();
    // Read after the checker has let go of its board, so the group must carry its own copy of the
    // tile. It shows the red tile in 2,0, the cell it moved to.
    EXPECT_EQ(line.OriginTileData.Id, redId);
    EXPECT_EQ(line.OriginTileData.IndexData.ColumnIndex, 2);
    EXPECT_EQ(line.OriginTileData.IndexData.RowIndex, 0);
}

TEST_F(SwitchVerify, ASwitchWithoutItsTilesIsDenied) {
    auto board = MakeBoard({"R G B", "G B R", "B R G"}, Kinds());
    GameplaySwitchVerifyModule module(std::make_shared<GameplaySwitchVerifyModuleData>(board, nullptr));
    // Created before the check so that it catches the error the check writes.
    engine::ConsoleCapture console;
    // The switched tile is deliberately never set. The check must then answer Denied with no
    // groups and report the error, not fail on the absent tile.
    module.InitiateSwitch(board->CurrentTileDataArray.At(0, 0));
    SwitchMatchResultData result = module.CheckSwitchMatched();
    EXPECT_EQ(result.MatchResult, MatchResult::Denied);
    EXPECT_TRUE(result.MatchGroupDataList.empty());
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "has no switched tile"));
}
}  // namespace

/*
 * Builds boards from rows of text, plays one swipe on them and turns the resulting blast groups
 * into short strings that tests compare with expected lists. A switch case runs through
 * ExpectSwitch: it scripts the random draws, makes the board, swipes, then checks the described
 * groups and that no scripted draw is left over. The random sources are set on MatchChecker itself
 * rather than passed along, so a ScriptedChecker has to be alive while a check draws from the
 * script.
 */
#include "game/rules/match/MatchTestSupport.h"

#include <fmt/format.h>

#include "game/rules/board/Match3BoardGenerator.h"
#include "game/rules/match/GameplaySwitchVerifyModule.h"
#include "game/rules/match/MatchChecker.h"

namespace matchtest {

// Adds five kinds for each colour: plain, horizontal arrow, vertical arrow, bomb and thunder. One
// bombSize sets both the horizontal and the vertical area, so bombs from this set cannot differ
// between the two.
BoardTileConfigDataSet Kinds(int bombSize, int thunderCount) {
    BoardTileConfigDataSet set;
    for (int c = 0; c < kBoardTileColorTypeCount; ++c) {
        const auto color = static_cast<BoardTileColorType>(c);
        auto plain = std::make_shared<DefaultBoardTileScriptableConfigData>();
        auto horizontal = std::make_shared<ArrowBoardTileScriptableConfigData>();
        auto vertical = std::make_shared<ArrowBoardTileScriptableConfigData>();
        vertical->ArrowType = BoardTileArrowType::Vertical;
        auto bomb = std::make_shared<BombBoardTileScriptableConfigData>();
        bomb->AffectedHorizontalAreaSize = bombSize;
        bomb->AffectedVerticalAreaSize = bombSize;
        auto thunder = std::make_shared<ThunderBoardTileScriptableConfigData>();
        thunder->BlastTileCount = thunderCount;
        plain->TileColorType = horizontal->TileColorType = vertical->TileColorType = bomb->TileColorType =
            thunder->TileColorType = color;
        set.Add(plain);
        set.Add(horizontal);
        set.Add(vertical);
        set.Add(bomb);
        set.Add(thunder);
    }
    return set;
}

std::shared_ptr<BoardData> MakeBoard(const std::vector<std::string_view>& rows,
                                     const BoardTileConfigDataSet& kinds) {
    // Takes the colour shares a freshly constructed config object starts with, for tests that
    // don't care about them.
    return MakeBoard(rows, kinds, BoardScriptableConfigDataObject().TileColorTypePercentage);
}

std::shared_ptr<BoardData> MakeBoard(const std::vector<std::string_view>& rows,
                                     const BoardTileConfigDataSet& kinds,
                                     BoardTileColorTypePercentageMap shares) {
    // The grid serves only to read the text: just each cell's ConfigData is carried into the
    // asset, and any other state on the grid's tiles is dropped.
    BoardTileGrid grid = boardtest::Grid(rows, kinds);
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->TileColorTypePercentage = std::move(shares);
    asset->Id = "MatchTest";
    asset->DimensionsData = {grid.ColumnCount(), grid.RowCount()};
    // Has to follow the dimensions and precede the loop below, which indexes the column and row
    // arrays without sizing them.
    asset->CreateNewBoard();
    for (int c = 0; c < grid.ColumnCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            asset->BoardRowConfigDataArray[static_cast<std::size_t>(c)]
                .BoardTileConfigDataArray[static_cast<std::size_t>(r)] = grid.At(c, r)->ConfigData;
    // The layout is authored, so the generator is never asked.
    engine::RandomSource source(1);
    EngineBoardRandomSource range(source);
    Match3BoardGenerator generator(kinds, {range, range});
    auto board = std::make_shared<BoardData>(asset, false, generator);
    // One unit per cell: the tile at column 2, row 1 stands at (2.0, 1.0).
    for (BoardTileData* tile : board->CurrentTileDataArray.Cells())
        tile->Position = {static_cast<float>(tile->IndexData.ColumnIndex),
                          static_cast<float>(tile->IndexData.RowIndex)};
    board->UpdateBoardTileDataArrayOnBlast();
    return board;
}

SwitchMatchResultData Swipe(const std::shared_ptr<BoardData>& board, BoardTileIndexData cell,
                            InputDirection direction) {
    GameplaySwitchVerifyModule module(std::make_shared<GameplaySwitchVerifyModuleData>(board, nullptr));
    BoardTileData* tile = board->CurrentTileDataArray.At(cell);
    EXPECT_NE(tile, nullptr);
    // The module is driven in a fixed order: start on the selected tile, validate the direction,
    // hand over the validated target, then look for matches.
    module.InitiateSwitch(tile);
    SwitchValidationData target = module.IsSwitchValid(*tile, direction);
    EXPECT_TRUE(target.IsSwitchValid);
    module.SetSwitchedBoardTileData(target);
    return module.CheckSwitchMatched();
}

std::string Describe(const MatchGroupData& group) {
    auto cell = [](const BoardTileData& tile) {
        return fmt::format("{},{}", tile.IndexData.ColumnIndex, tile.IndexData.RowIndex);
    };
    // Shows the group's own delay, not the records' delays, and the blasted cells in list order,
    // so a reordered group fails a comparison. A thunder group can read "Thunder 0,0 +0.80: 0,1
    // 4,2".
    std::string text =
        fmt::format("{} {} +{:.2f}:", ToString(group.BlastType), cell(group.OriginTileData), group.Delay);
    for (const BlastedTileData& record : group.BlastTileDataList)
        text += " " + cell(record.BoardTileData);
    return text;
}

std::vector<std::string> Describe(const std::vector<MatchGroupData>& groups) {
    std::vector<std::string> lines;
    for (const MatchGroupData& group : groups)
        lines.push_back(Describe(group));
    return lines;
}

float ScriptedFloatRandom::Range(float lo, float hi) {
    // An unscripted draw fails the test but still returns the lower bound, because front() on an
    // empty queue is undefined.
    if (_draws.empty()) {
        ADD_FAILURE() << "unexpected float draw [" << lo << ", " << hi << "]";
        return lo;
    }
    Draw draw = _draws.front();
    // Removed before the bounds are checked, so a mismatch uses up its draw and later draws stay
    // in step.
    _draws.pop_front();
    EXPECT_FLOAT_EQ(lo, draw.Lo) << "bounds of a float draw";
    EXPECT_FLOAT_EQ(hi, draw.Hi) << "bounds of a float draw";
    return draw.Value;
}

ScriptedChecker::ScriptedChecker() {
    MatchChecker::SetRandom(Thunder, Delays);
}

ScriptedChecker::~ScriptedChecker() {
    // Undoes the constructor's SetRandom, which would otherwise outlast this object and its
    // members.
    MatchChecker::ResetRandom();
    EXPECT_EQ(MatchChecker::BoardTileDataArray(), nullptr) << "a check left its working board behind";
}

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

std::string CaseName(const testing::TestParamInfo<SwitchCase>& info) {
    return info.param.name;
}

SwitchMatchResultData ExpectSwitch(const SwitchCase& c, ScriptedChecker& checker) {
    // Queued before the swipe, since the draws are consumed while matches are being looked for.
    checker.ExpectDraws(c.draws);
    const BoardTileConfigDataSet kinds = Kinds(c.bombSize);
    auto board = MakeBoard({c.rows.begin(), c.rows.end()}, kinds);
    SwitchMatchResultData result = Swipe(board, c.selected, c.direction);
    EXPECT_EQ(Describe(result.MatchGroupDataList), c.groups);
    EXPECT_TRUE(checker.Thunder.Done());
    return result;
}

void RecordingTutorial::ReportSwitchStepAction(BoardTileIndexData selected, BoardTileIndexData switched) {
    _log->push_back(fmt::format("tutorial: switch {},{} {},{}", selected.ColumnIndex, selected.RowIndex,
                                switched.ColumnIndex, switched.RowIndex));
}

}  // namespace matchtest

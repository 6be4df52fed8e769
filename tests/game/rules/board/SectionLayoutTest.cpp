// The section layout: rectangular blocks of at least SectionMinTileCount tiles, coloured by the remaining
// counts, with the cells no block can cover filled one by one.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTestSupport.h"
#include "game/rules/board/Match3BoardGenerator.h"

using boardtest::ScriptedRandom;

namespace {
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    return kinds;
}

std::shared_ptr<BoardScriptableConfigDataObject> Asset(int columns, int rows, int minTiles,
                                                       BoardTileColorTypePercentageMap shares) {
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->DimensionsData = {columns, rows};
    asset->BoardWillBeCreatedInGame = true;
    asset->SectionMinTileCount = minTiles;
    asset->TileColorTypePercentage = std::move(shares);
    return asset;
}

class SectionLayout : public testing::Test {
protected:
    boardtest::LogChannels channels;
    engine::RandomSource seedSource{1};
    EngineBoardRandomSource seeded{seedSource};
    Match3BoardGenerator setup{Kinds(), {seeded, seeded}};
};

// 3 x 2 with sections of at least 4: the first width drawn (1) is too narrow for the free height, so it is
// drawn again from 2; the least height is then 2.
TEST_F(SectionLayout, DrawsWidthThenHeightThenColours) {
    auto asset = Asset(3, 2, 4, {{BoardTileColorType::Red, 50}, {BoardTileColorType::Green, 50}});  // 3 and 3
    BoardData board(asset, false, setup);
    ScriptedRandom engineRange("engine"), shared("shared");
    Match3BoardGenerator generator(Kinds(), {engineRange, shared});
    engineRange.Expect({{1, 4, 1},
                        {2, 4, 2},  // width 1, then 2
                        {2, 3, 2},  // height 2
                        {0, 6, 0},
                        {0, 5, 3},
                        {0, 4, 1},    // Red, Green, Red
                        {0, 3, 2},    // Green
                        {1, 2, 1},    // at (2,0): width 1 of 1; 1 x 2 is too few
                        {1, 2, 1}});  // at (2,1): width 1 of 1; 1 x 1 is too few
    // The two cells left over get a tile each, from Red 1 and Green 1 left.
    engineRange.Expect({{0, 2, 1}, {0, 1, 0}});
    boardtest::LogChannels channels({"ManagerLog"});
    BoardTileGrid grid = board.CreateBoardDataFromScratch(BoardTileState::Idle, generator);
    EXPECT_TRUE(engineRange.Done());
    EXPECT_EQ(boardtest::Ascii(grid), (std::vector<std::string>{"G G R", "R R G"}));
    EXPECT_TRUE(
        channels.Kept("BoardData: CreateBoardDataFromScratch: Section: Column: 2 - Row: 2 - "
                      "StartColumnIndex: 0 - StartRowIndex: 0"));
    EXPECT_TRUE(
        channels.Kept("BoardData: CreateBoardDataFromScratch: No Section: MaxPossibleColumnCount: 1 - "
                      "MaxPossibleRowCount: 2 - StartColumnIndex: 2 - StartRowIndex: 0"));
    EXPECT_TRUE(
        channels.Kept("BoardData: CreateBoardDataFromScratch: EmptyTile:  ColumnIndex: 2 - RowIndex: 1"));
}

TEST_F(SectionLayout, CoversEveryCellOnce) {
    auto asset = Asset(8, 8, 6, {{BoardTileColorType::Red, 30}, {BoardTileColorType::Blue, 70}});
    BoardData board(asset, false, setup);
    for (int n = 0; n < 50; ++n) {
        BoardTileGrid grid = board.CreateBoardDataFromScratch(BoardTileState::Spawning, setup);
        std::set<std::string> ids;
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 8; ++r) {
                const BoardTileData* tile = grid.At(c, r);
                ASSERT_NE(tile, nullptr);
                EXPECT_EQ(tile->IndexData, BoardTileIndexData(c, r));
                EXPECT_EQ(tile->State, BoardTileState::Spawning);
                EXPECT_FALSE(tile->IsSpecial());
                ids.insert(tile->Id);
            }
        EXPECT_EQ(ids.size(), 64u);
    }
}
}  // namespace

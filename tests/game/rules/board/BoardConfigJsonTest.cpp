// The JSON form of the authored board and tile-kind records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/board/BoardConfigJson.h"
#include "game/rules/board/BoardTileConfigDataSet.h"

namespace {
// Built on first use and then shared by the tests below. Sharing matters because loaded boards are
// compared with this set by pointer: reading with one set and comparing against another would fail
// even with equal contents.
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    return kinds;
}

// The bomb is given different vertical and horizontal sizes, 3 and 5, so a writer or reader that
// mixed up the two would be caught. After the round trip, hand-written texts cover what the writer
// does not produce, such as numbers in place of names.
TEST(TileKindJson, EveryKindRoundTripsWithItsEnumerationsByName) {
    auto bomb = std::make_shared<BombBoardTileScriptableConfigData>();
    bomb->TileSprite = "Tile_Bomb_Purple";
    bomb->TileColorType = BoardTileColorType::Purple;
    bomb->TileDistanceMultiplier = 3;
    bomb->AffectedVerticalAreaSize = 3;
    bomb->AffectedHorizontalAreaSize = 5;
    std::string text = WriteBoardTileConfigData(*bomb);
    auto json = nlohmann::json::parse(text);
    // The text is parsed and looked up by key, so the check does not depend on spacing or key
    // order.
    EXPECT_EQ(json["TileType"], "Bomb");
    EXPECT_EQ(json["TileColorType"], "Purple");

    std::string error;
    auto read = ReadBoardTileConfigData(text, &error);
    ASSERT_NE(read, nullptr) << error;
    // Guards the unchecked cast that follows: reading the bomb fields of a record of another kind
    // would be undefined behaviour.
    ASSERT_EQ(read->TileType, BoardTileType::Bomb);
    const auto& back = static_cast<const BombBoardTileScriptableConfigData&>(*read);
    EXPECT_EQ(back.TileSprite, "Tile_Bomb_Purple");
    EXPECT_EQ(back.TileColorType, BoardTileColorType::Purple);
    EXPECT_EQ(back.TileDistanceMultiplier, 3);
    EXPECT_EQ(back.AffectedVerticalAreaSize, 3);
    EXPECT_EQ(back.AffectedHorizontalAreaSize, 5);

    // The colour is given as the number 2 and read as Blue, while the arrow type is given by name.
    // Both forms may stand in one text.
    auto arrow =
        ReadBoardTileConfigData(R"({"TileType":"Arrow","TileColorType":2,"ArrowType":"Vertical"})", &error);
    ASSERT_NE(arrow, nullptr) << error;
    EXPECT_EQ(AsArrow(arrow.get())->ArrowType, BoardTileArrowType::Vertical);
    EXPECT_EQ(arrow->TileColorType, BoardTileColorType::Blue);
    // Writing the record again yields the name form.
    EXPECT_EQ(nlohmann::json::parse(WriteBoardTileConfigData(*arrow))["ArrowType"], "Vertical");

    // Here the kind itself is a number, 3 for Thunder, so the reader must settle the enumeration
    // before it can choose which record to create and which extra fields to read.
    auto thunder =
        ReadBoardTileConfigData(R"({"TileType":3,"TileColorType":"Orange","BlastTileCount":6})", &error);
    ASSERT_NE(thunder, nullptr) << error;
    EXPECT_EQ(static_cast<const ThunderBoardTileScriptableConfigData&>(*thunder).BlastTileCount, 6);
}

// The reasons are matched as fragments, so the wording around them may change but the offending
// value or key must be named. Numbers are checked against the enumeration too: 6 is turned down
// although 2 was accepted above.
TEST(TileKindJson, BrokenTextsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"not json", "not JSON"},
        {R"({"TileColorType":"Red"})", "\"TileType\" is missing"},
        {R"({"TileType":"Rocket","TileColorType":"Red"})", "\"Rocket\" is not a BoardTileType"},
        {R"({"TileType":"Default","TileColorType":"Pink"})", "\"Pink\" is not a BoardTileColorType"},
        {R"({"TileType":"Default","TileColorType":6})", "6 is not a BoardTileColorType"},
        {R"({"TileType":"Thunder","BlastTileCount":"many"})", "\"BlastTileCount\": expected an integer"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so a message left by an earlier text cannot satisfy the
        // search.
        std::string error;
        EXPECT_EQ(ReadBoardTileConfigData(c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

// Despite its name, each entry of the outer array is a column and its slots run along the rows.
// Column 0 therefore holds the red tile at row 0 and the blue arrow at row 1.
TEST(BoardJson, AnAuthoredBoardRoundTripsAndKeepsTheColourOrder) {
    std::string text = R"({
        "Id": "Board_Tutorial",
        "DimensionsData": {"ColumnCount": 2, "RowCount": 2},
        "BoardWillBeCreatedInGame": false,
        "BoardRowConfigDataArray": [
            {"Size": 2, "BoardTileConfigDataArray": [{"TileType": "Default", "TileColorType": "Red"},
                                                    {"TileType": "Arrow", "TileColorType": "Blue", "ArrowType": "Vertical"}]},
            {"Size": 2, "BoardTileConfigDataArray": [{"TileType": "Bomb", "TileColorType": "Green"},
                                                    {"TileType": "Thunder", "TileColorType": "Yellow"}]}
        ],
        "SectionMinTileCount": 4,
        "TileColorTypePercentage": {"Orange": 40, "Red": 60}
    })";
    std::string error;
    auto board = ReadBoardConfigData(text, Kinds(), &error);
    ASSERT_NE(board, nullptr) << error;
    EXPECT_EQ(board->Id, "Board_Tutorial");
    EXPECT_EQ(board->SectionMinTileCount, 4);
    const auto& slots = board->BoardRowConfigDataArray;
    // Compares pointers: the reader must look the tile up in the given set and store that shared
    // record, not make one of its own with the same values.
    EXPECT_EQ(slots[0].BoardTileConfigDataArray[1],
              Kinds().GetArrowTileConfigData(BoardTileColorType::Blue, BoardTileArrowType::Vertical));
    EXPECT_EQ(slots[1].BoardTileConfigDataArray[0], Kinds().GetBombTileConfigData(BoardTileColorType::Green));
    EXPECT_EQ(slots[1].BoardTileConfigDataArray[1],
              Kinds().GetThunderTileConfigData(BoardTileColorType::Yellow));
    ASSERT_EQ(board->TileColorTypePercentage.size(), 2u);
    // The shares are a list of pairs in which position counts, so Orange has to stay ahead of Red.
    EXPECT_EQ(board->TileColorTypePercentage[0].first, BoardTileColorType::Orange);

    auto again = ReadBoardConfigData(WriteBoardConfigData(*board), Kinds(), &error);
    ASSERT_NE(again, nullptr) << error;
    // Boards are compared through their written text, which covers all written fields without
    // listing them. It also shows that writing, reading and writing again settles on the same
    // text.
    EXPECT_EQ(WriteBoardConfigData(*again), WriteBoardConfigData(*board));
}

// The layout may be left out only because the board is to be made in game. With no shares given
// either, the reader fills in six colours, with Blue third at 10.
TEST(BoardJson, ABoardMadeInGameNeedsNoLayoutAndStartsWithTheDefaultShares) {
    std::string error;
    auto board = ReadBoardConfigData(
        R"({"Id":"B","DimensionsData":{"ColumnCount":8,"RowCount":8},"BoardWillBeCreatedInGame":true})",
        Kinds(), &error);
    ASSERT_NE(board, nullptr) << error;
    EXPECT_TRUE(board->BoardRowConfigDataArray.empty());
    ASSERT_EQ(board->TileColorTypePercentage.size(), 6u);
    EXPECT_EQ(board->TileColorTypePercentage[2], std::make_pair(BoardTileColorType::Blue, 10.0f));
}

// These boards lie close to the limits refused in the next test. On 4x4 a share of 20 percent is
// 16 x 0.2 = 3.2 tiles, enough for a line. The 3x1 board has just one side of three tiles and one
// colour to fill it.
TEST(BoardJson, ABoardMadeInGameWhereAColourReachesThreeTilesLoads) {
    for (const char* text : {
             R"({"Id":"B","DimensionsData":{"ColumnCount":4,"RowCount":4},"BoardWillBeCreatedInGame":true,
                 "TileColorTypePercentage":{"Red":20,"Green":20,"Blue":20,"Yellow":20,"Purple":20}})",
             R"({"Id":"B","DimensionsData":{"ColumnCount":3,"RowCount":1},"BoardWillBeCreatedInGame":true,
                 "TileColorTypePercentage":{"Red":100}})",
         }) {
        std::string error;
        EXPECT_NE(ReadBoardConfigData(text, Kinds(), &error), nullptr) << text << " gave: " << error;
    }
}

// The share check goes by tiles per colour. On 3x3 a share of 20 percent is 1.8 tiles, reported as
// at most 2; on 5x1 it is exactly 1. A 2x2 board all in red has four tiles of one colour but no
// side long enough. Shares given as an empty object count as no colour at all and are not replaced
// by the defaults. The 100000x100000 board would have ten billion cells, more than a 32-bit
// integer can count.
TEST(BoardJson, BrokenBoardsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"Id":"B","DimensionsData":{"ColumnCount":0,"RowCount":8},"BoardWillBeCreatedInGame":true})",
         "board size 0x8"},
        {R"({"Id":"B","DimensionsData":{"ColumnCount":100000,"RowCount":100000},"BoardWillBeCreatedInGame":true})",
         "is not between"},
        {R"({"Id":"B","DimensionsData":{"ColumnCount":2,"RowCount":1},
             "BoardRowConfigDataArray":[{"BoardTileConfigDataArray":[{"TileType":"Default","TileColorType":"Red"}]}]})",
         "the layout has 1 columns of 2"},
        {R"({"Id":"B","DimensionsData":{"ColumnCount":1,"RowCount":2},
             "BoardRowConfigDataArray":[{"BoardTileConfigDataArray":[{"TileType":"Default","TileColorType":"Red"},null]}]})",
         "the slot at column 0, row 1 is empty"},
        {R"({"Id":"B","DimensionsData":{"ColumnCount":1,"RowCount":1},"BoardWillBeCreatedInGame":true,
             "TileColorTypePercentage":{"Teal":10}})",
         "\"Teal\" is not a BoardTileColorType"},
        // Boards made in game on which no move can exist: no colour reaches three tiles, or no side does.
        {R"({"Id":"B","DimensionsData":{"ColumnCount":3,"RowCount":3},"BoardWillBeCreatedInGame":true,
             "TileColorTypePercentage":{"Red":20,"Green":20,"Blue":20,"Yellow":20,"Purple":20}})",
         "on a 3x3 board its colour shares give no colour more than 2 tiles"},
        {R"({"Id":"B","DimensionsData":{"ColumnCount":5,"RowCount":1},"BoardWillBeCreatedInGame":true,
             "TileColorTypePercentage":{"Red":20,"Green":20,"Blue":20,"Yellow":20,"Purple":20}})",
         "give no colour more than 1 tiles"},
        {R"({"Id":"B","DimensionsData":{"ColumnCount":2,"RowCount":2},"BoardWillBeCreatedInGame":true,
             "TileColorTypePercentage":{"Red":100}})",
         "a 2x2 board has no side of three tiles"},
        {R"({"Id":"B","DimensionsData":{"ColumnCount":3,"RowCount":3},"BoardWillBeCreatedInGame":true,
             "TileColorTypePercentage":{}})",
         "give no colour more than 0 tiles"},
    };
    for (const auto& c : cases) {
        std::string error;
        // A refused board yields null, not a partly filled record.
        EXPECT_EQ(ReadBoardConfigData(c.text, Kinds(), &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }

    // A slot that names a kind the loaded set lacks.
    BoardTileConfigDataSet plainOnly;
    // With only the plain red tile loaded, a bomb is a valid kind by name but has no record to
    // point to. That must refuse the board and name the tile instead of leaving a null slot.
    plainOnly.Add(Kinds().GetDefaultTileConfigData(BoardTileColorType::Red));
    std::string error;
    EXPECT_EQ(ReadBoardConfigData(R"({"Id":"B","DimensionsData":{"ColumnCount":1,"RowCount":1},
        "BoardRowConfigDataArray":[{"BoardTileConfigDataArray":[{"TileType":"Bomb","TileColorType":"Red"}]}]})",
                                  plainOnly, &error),
              nullptr);
    EXPECT_NE(error.find("not loaded (Bomb Red)"), std::string::npos) << error;
}
}  // namespace

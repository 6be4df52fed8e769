// Two special tiles switched with each other: the combo group, its parts around the cell where they meet,
// and the chains of the parts.
#include <gtest/gtest.h>

#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/MatchTestSupport.h"

namespace {
using matchtest::SwitchCase;

// The selected tile stands at (2,1) and is swiped up onto the switched tile at (2,2): (2,2) is the combo
// cell, and the switched tile ends at (2,1).
SwitchCase Combo(const char* name, std::string_view selected, std::string_view switched,
                 std::vector<std::string> groups, std::vector<boardtest::ScriptedRandom::Draw> draws = {},
                 int bombSize = 3) {
    return {name,
            {"B Y B Y B", "P O P O P", "B Y " + std::string(switched) + " Y B",
             "P O " + std::string(selected) + " O P", "B Y B Y B"},
            {2, 1},
            InputDirection::Up,
            std::move(groups),
            std::move(draws),
            bombSize};
}

class Combos : public testing::TestWithParam<SwitchCase> {
protected:
    boardtest::LogChannels channels;
    matchtest::ScriptedChecker checker;
};

TEST_P(Combos, BlastTheirPartsAroundTheComboCell) {
    SwitchMatchResultData result = matchtest::ExpectSwitch(GetParam(), checker);
    EXPECT_EQ(result.MatchResult, MatchResult::SpecialComboMatch);
    ASSERT_FALSE(result.MatchGroupDataList.empty());
    EXPECT_TRUE(result.MatchGroupDataList[0].IsInitialMatch);
    for (std::size_t i = 1; i < result.MatchGroupDataList.size(); ++i)
        EXPECT_FALSE(result.MatchGroupDataList[i].IsInitialMatch);
}

// Cell numbers for the draws run column by column: (c, r) is 5c + r; the combo cell is 12 and the
// switched tile's cell 11.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pairs, Combos,
    testing::Values(
        // A plus through the combo cell, whatever the arrows' own directions.
        Combo("ArrowArrow", "Rv", "Gv",
              {"PlusArrow 2,2 +0.00: 2,2 2,1", "HorizontalArrow 2,2 +0.00: 0,2 1,2 3,2 4,2",
               "VerticalArrow 2,2 +0.00: 2,0 2,3 2,4"}),
        Combo("ArrowBomb", "Rh", "Gb",
              {"ArrowBomb 2,2 +0.00: 2,2 2,1", "HorizontalArrow 2,2 +0.00: 0,2 1,2 3,2 4,2",
               "Bomb 2,1 +0.00: 2,3 3,3 1,3 3,1 1,1"}),
        // The second draw falls on the switched tile's cell and is lost.
        Combo("ArrowThunder", "Rv", "Gt",
              {"ArrowThunder 2,2 +0.80: 2,2 2,1", "VerticalArrow 2,2 +0.80: 2,0 2,3 2,4",
               "Thunder 2,1 +0.80: 1,0"},
              {{0, 24, 5}, {0, 23, 10}}),
        // The selected bomb's square, then the ring around it; (2,0), (2,4) and the corners stay.
        Combo("BombBomb", "Rb", "Gb",
              {"BombBomb 2,2 +0.00: 2,2 2,1", "Bomb 2,2 +0.00: 1,2 3,2 2,3 3,3 1,3 3,1 1,1",
               "Bomb 2,1 +0.00: 0,2 4,2 3,4 1,4 3,0 1,0 4,3 0,3 4,1 0,1"}),
        // Bombs of five: the 5 x 5 square but its corners; the ring's (0,2) and (4,2) are taken already.
        Combo("BombBombOfFive", "Rb", "Gb",
              {"BombBomb 2,2 +0.00: 2,2 2,1", "Bomb 2,2 +0.00: 1,2 3,2 0,2 4,2 2,3 2,0 2,4 3,3 1,3 3,1 1,1",
               "Bomb 2,1 +0.00: 3,4 1,4 3,0 1,0 4,3 0,3 4,1 0,1"},
              {}, 5),
        // The thunder is the selected tile, so the area is the switched bomb's; a draw on the area is lost.
        Combo("BombThunder", "Rt", "Gb",
              {"BombThunder 2,2 +0.80: 2,2 2,1", "Bomb 2,1 +0.80: 1,2 3,2 2,3 3,3 1,3 3,1 1,1",
               "Thunder 2,2 +0.80: 0,0"},
              {{0, 24, 0}, {0, 23, 6}}),
        // The first set draws among all tiles but the two; the second among those still standing.
        Combo("ThunderThunder", "Rt", "Gt",
              {"ThunderThunder 2,2 +0.80: 2,2 2,1", "Thunder 2,2 +0.80: 0,0 0,1",
               "Thunder 2,1 +0.80: 0,2 4,4"},
              {{0, 23, 0}, {0, 22, 0}, {0, 21, 0}, {0, 20, 19}})),
    matchtest::CaseName);
// clang-format on

// A bomb dragged onto an arrow: the combo group (headed by the bomb), the arrow's line through the combo
// cell, the bomb's area, then the chains of the line's special tiles and then those of the area's.
TEST_F(Combos, PartsComeFirstThenTheirChainsInPartOrder) {
    SwitchMatchResultData result = matchtest::ExpectSwitch(
        {"BombOntoArrow",
         {
             "B Y B Y B",
             "P O P Oh P",
             "Bv Y Rh Y B",
             "P O Gb O P",
             "B Y B Y B",
         },
         {2, 1},
         InputDirection::Up,
         {"ArrowBomb 2,2 +0.00: 2,2 2,1", "HorizontalArrow 2,1 +0.00: 0,2 1,2 3,2 4,2",
          "Bomb 2,2 +0.00: 2,3 3,3 1,3 3,1 1,1", "VerticalArrow 0,2 +0.12: 0,0 0,1 0,3 0,4",
          "HorizontalArrow 3,3 +0.00: 4,3"}},
        checker);
    const auto& groups = result.MatchGroupDataList;
    ASSERT_EQ(groups.size(), 5u);
    // Both combo tiles blast from the bomb's place.
    EXPECT_EQ(groups[0].BlastTileDataList[0].BoardTileData.Position, engine::Vec2(2, 2));
    EXPECT_EQ(groups[0].BlastTileDataList[1].BoardTileData.Position, engine::Vec2(2, 2));
    // The switched arrow sweeps its line from where it stands now, one row below the line.
    std::vector<float> sweep;
    for (const BlastedTileData& record : groups[1].BlastTileDataList)
        sweep.push_back(record.Delay);
    EXPECT_EQ(sweep.size(), 4u);
    const std::vector<float> expected{0.12f, 0.08f, 0.08f, 0.12f};
    for (std::size_t i = 0; i < sweep.size() && i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(sweep[i], expected[i]) << "record " << i;
}
}  // namespace

// Blast groups of a booster: one per affected set, timed by the booster, and the chains of the special
// tiles they hit.
#include <gtest/gtest.h>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/MatchTestSupport.h"

namespace {
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = matchtest::Kinds();
    return kinds;
}

const std::vector<std::string_view> kPlain = {"B Y B Y B", "P O P O P", "B Y B Y B", "P O P O P",
                                              "B Y B Y B"};

class BoosterGroups : public testing::Test {
protected:
    // Copies of the board's tiles at the cells, as the booster rules take them.
    BoardTileDataList Tiles(std::initializer_list<BoardTileIndexData> cells) const {
        BoardTileDataList tiles;
        for (BoardTileIndexData cell : cells)
            tiles.push_back(*board->CurrentTileDataArray.At(cell));
        return tiles;
    }
    BoardTileDataList Row(int row) const { return Tiles({{0, row}, {1, row}, {2, row}, {3, row}, {4, row}}); }
    std::shared_ptr<GameplayBoosterAffectedData> Normal(BoardTileDataList tiles) const {
        return std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal,
                                                             std::move(tiles));
    }
    std::shared_ptr<GameplayBoosterAffectedData> WithOrigin(BoardTileDataList tiles,
                                                            BoardTileDataList origins) const {
        return std::make_shared<GameplayBoosterAffectedDataWithOrigin>(std::move(tiles), std::move(origins));
    }
    MatchGroupDataList Check(GameplayBoosterAffectedDataList sets, BoosterType booster) {
        GameplayBoosterBlastAffectData record(std::move(sets), std::nullopt, booster);
        MatchChecker::CheckBoosterMatchGroupData(record, *board, booster);
        EXPECT_EQ(MatchChecker::BoardTileDataArray(), nullptr) << "the check left its working board behind";
        EXPECT_TRUE(record.MatchGroupDataList.has_value());
        return record.MatchGroupDataList.value_or(MatchGroupDataList{});
    }

    boardtest::LogChannels channels;
    matchtest::ScriptedChecker checker;
    std::shared_ptr<BoardData> board = matchtest::MakeBoard(kPlain, Kinds());
};

struct DelayCase {
    const char* name;
    BoosterType booster;
    int sets;
    bool withOrigin;
    std::vector<float> draws;
    std::vector<float> delays;
};

void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

class BoosterDelays : public BoosterGroups, public testing::WithParamInterface<DelayCase> {};

// Set k is row k; a set with origins names the row's middle tile as its origin.
TEST_P(BoosterDelays, FollowTheBooster) {
    const DelayCase& c = GetParam();
    for (float value : c.draws)
        checker.Delays.Expect({{0.05f, 0.3f, value}});
    GameplayBoosterAffectedDataList sets;
    for (int row = 0; row < c.sets; ++row)
        sets.push_back(c.withOrigin ? WithOrigin(Row(row), Tiles({{2, row}})) : Normal(Row(row)));

    MatchGroupDataList groups = Check(std::move(sets), c.booster);

    ASSERT_EQ(groups.size(), c.delays.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int row = static_cast<int>(i);
        EXPECT_FLOAT_EQ(groups[i].Delay, c.delays[i]) << "set " << i;
        EXPECT_EQ(groups[i].OriginTileData.IndexData, BoardTileIndexData(c.withOrigin ? 2 : 0, row));
        EXPECT_EQ(groups[i].BlastTileDataList.size(), 5u);
        EXPECT_FALSE(groups[i].IsInitialMatch);
    }
    EXPECT_TRUE(checker.Delays.Done());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterDelays,
    testing::Values(
        // Set k lands at k x (0.05 + 0.8 / sets) x 2.5 s.
        DelayCase{"ArsenalOfFour", BoosterType::Arsenal, 4, true, {}, {0.625f, 1.25f, 1.875f, 2.5f}},
        DelayCase{"ArsenalOfTwo", BoosterType::Arsenal, 2, true, {}, {1.125f, 2.25f}},
        // One draw per set, both ends of the range allowed.
        DelayCase{"BuffaloRush", BoosterType::BuffaloRush, 3, false,
                  {0.05f, 0.3f, 0.17f}, {0.05f, 0.3f, 0.17f}},
        DelayCase{"Kraken", BoosterType::Kraken, 4, true, {}, {0, 0, 0, 0}},
        DelayCase{"Duck", BoosterType::Duck, 1, false, {}, {0}},
        DelayCase{"TNT", BoosterType::TNT, 1, true, {}, {0}}),
    [](const testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(BoosterGroups, TakeEachSetAsItIsAndSetOffItsSpecialTilesOnce) {
    board = matchtest::MakeBoard({"B Y B Y B", "P O P O P", "B Y Bb Y B", "P O P O P", "B Y B Y B"}, Kinds());
    // The bomb stands in both sets (heading neither), and the first set names a tile twice.
    MatchGroupDataList groups =
        Check({Normal(Tiles({{1, 1}, {2, 2}, {1, 1}})), Normal(Tiles({{3, 3}, {2, 2}}))},
              BoosterType::Firecrackers);
    EXPECT_EQ(matchtest::Describe(groups),
              (std::vector<std::string>{"Booster 1,1 +0.00: 1,1 2,2 1,1", "Booster 3,3 +0.00: 3,3 2,2",
                                        "Bomb 2,2 +0.00: 1,2 3,2 2,1 2,3 1,3 3,1"}));
}

// A special tile heading a booster's set passes the guard each time; heading two sets it goes off twice,
// the second time with nothing left to take.
TEST_F(BoosterGroups, ASpecialOriginGoesOffForEverySetItStandsIn) {
    board = matchtest::MakeBoard({"B Y B Y B", "P O P O P", "B Y Bb Y B", "P O P O P", "B Y B Y B"}, Kinds());
    MatchGroupDataList groups = Check({WithOrigin(Tiles({{2, 2}, {1, 2}}), Tiles({{2, 2}})),
                                       WithOrigin(Tiles({{2, 2}, {3, 2}}), Tiles({{2, 2}}))},
                                      BoosterType::TNT);
    EXPECT_EQ(matchtest::Describe(groups),
              (std::vector<std::string>{"Booster 2,2 +0.00: 2,2 1,2", "Booster 2,2 +0.00: 2,2 3,2",
                                        "Bomb 2,2 +0.00: 2,1 2,3 3,3 1,3 3,1 1,1", "Bomb 2,2 +0.00:"}));
}

// The duck sweeps its row, so the arrow it hits four cells in goes off 0.8 s into the sweep.
TEST_F(BoosterGroups, ASpecialTileHitGoesOffWhenItsGroupBlastsIt) {
    board = matchtest::MakeBoard({"B Y B Y B", "P O P O P", "B Y B Y B", "P O P O P", "B Y B Rv B"}, Kinds());
    MatchGroupDataList groups = Check({Normal(Row(0))}, BoosterType::Duck);
    ASSERT_EQ(matchtest::Describe(groups),
              (std::vector<std::string>{"Booster 0,0 +0.00: 0,0 1,0 2,0 3,0 4,0",
                                        "VerticalArrow 3,0 +0.80: 3,1 3,2 3,3 3,4"}));
    const std::vector<float> sweep{0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (std::size_t i = 0; i < sweep.size(); ++i)
        EXPECT_FLOAT_EQ(groups[0].BlastTileDataList[i].Delay, sweep[i]) << "record " << i;
}

// Sets the booster rules should never make: no tiles, or origins that are not there.
TEST_F(BoosterGroups, ASetWithoutTilesMakesNoGroupAndMissingOriginsFallBackToTheFirstTile) {
    MatchGroupDataList groups =
        Check({Normal({}), WithOrigin(Tiles({{1, 1}, {2, 1}}), {})}, BoosterType::Bomb);
    EXPECT_EQ(matchtest::Describe(groups), std::vector<std::string>{"Booster 1,1 +0.00: 1,1 2,1"});
}

TEST(BoosterRecord, HasNoGroupsUntilTheCheckerHasRun) {
    boardtest::LogChannels channels;
    auto board = matchtest::MakeBoard(kPlain, Kinds());
    GameplayBoosterBlastAffectData record(
        {std::make_shared<GameplayBoosterAffectedData>(
            BoosterAffectedDataType::Normal, BoardTileDataList{*board->CurrentTileDataArray.At(0, 0)})},
        std::nullopt, BoosterType::DiceKing);
    EXPECT_FALSE(record.MatchGroupDataList.has_value());
    MatchChecker::CheckBoosterMatchGroupData(record, *board, BoosterType::DiceKing);
    ASSERT_TRUE(record.MatchGroupDataList.has_value());
    EXPECT_EQ(record.MatchGroupDataList->size(), 1u);
    EXPECT_EQ(MatchChecker::BoardTileDataArray(), nullptr);
}
}  // namespace

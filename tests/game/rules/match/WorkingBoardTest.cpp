// The match checker's working board is set for one check at a time and put back when the check ends, so
// it never points at a grid that has gone.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/MatchTestSupport.h"

namespace {

const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = matchtest::Kinds();
    return kinds;
}

TEST(WorkingBoard, NestedScopesPutBackTheBoardBeforeThemAlsoWhenACheckThrows) {
    BoardTileGrid outer(3, 3), inner(3, 3);
    ASSERT_EQ(MatchChecker::BoardTileDataArray(), nullptr);
    {
        const MatchChecker::BoardScope outerScope(outer);
        EXPECT_EQ(MatchChecker::BoardTileDataArray(), &outer);
        {
            const MatchChecker::BoardScope innerScope(inner);
            EXPECT_EQ(MatchChecker::BoardTileDataArray(), &inner);
            {
                const MatchChecker::BoardScope again(outer);
                EXPECT_EQ(MatchChecker::BoardTileDataArray(), &outer);
            }
            EXPECT_EQ(MatchChecker::BoardTileDataArray(), &inner);
        }
        EXPECT_EQ(MatchChecker::BoardTileDataArray(), &outer);
        EXPECT_THROW(
            {
                const MatchChecker::BoardScope throwing(inner);
                throw std::runtime_error("check failed");
            },
            std::runtime_error);
        EXPECT_EQ(MatchChecker::BoardTileDataArray(), &outer);
    }
    EXPECT_EQ(MatchChecker::BoardTileDataArray(), nullptr);
}

// Every draw fails, as a check that throws half-way.
struct FailingDraws final : BoardRandomSource, BoardFloatRandomSource {
    int Range(int, int) override { throw std::runtime_error("draw failed"); }
    float Range(float, float) override { throw std::runtime_error("draw failed"); }
};

struct CheckCase {
    const char* name;
    // A board on which the check forms groups and, through a thunder tile, draws.
    std::vector<std::string_view> rows;
    // Runs the check on the board; the number of groups it found.
    std::function<std::size_t(const std::shared_ptr<BoardData>&)> run;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class EachCheck : public testing::TestWithParam<CheckCase> {
protected:
    void TearDown() override { MatchChecker::ResetRandom(); }
    boardtest::LogChannels channels;
};

// The switch, the cascade scan and the booster check each work on their own board even while another is
// working, and leave that other one working when they end, normally or by an exception.
TEST_P(EachCheck, WorksOnItsOwnBoardAndPutsBackTheOneBefore) {
    const CheckCase& c = GetParam();
    BoardTileGrid elsewhere(2, 2);
    const MatchChecker::BoardScope outer(elsewhere);

    EXPECT_GT(c.run(matchtest::MakeBoard(c.rows, Kinds())), 0u) << "the check found no groups";
    EXPECT_EQ(MatchChecker::BoardTileDataArray(), &elsewhere);

    FailingDraws failing;
    MatchChecker::SetRandom(failing, failing);
    EXPECT_THROW(c.run(matchtest::MakeBoard(c.rows, Kinds())), std::runtime_error);
    EXPECT_EQ(MatchChecker::BoardTileDataArray(), &elsewhere);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Checks, EachCheck,
    testing::Values(
        CheckCase{"Switch",
                  {"B Y B Y B",
                   "P O R O P",
                   "Rt R G Y B"},
                  [](const std::shared_ptr<BoardData>& board) {
                      return matchtest::Swipe(board, {2, 1}, InputDirection::Down).MatchGroupDataList.size();
                  }},
        CheckCase{"Cascade",
                  {"P O P G",
                   "B Y B G",
                   "Rt R R Y"},
                  [](const std::shared_ptr<BoardData>& board) {
                      return MatchChecker::FindMatches(*board).size();
                  }},
        CheckCase{"Booster",
                  {"B Y B Y",
                   "P O P O",
                   "Rt Y B Y"},
                  [](const std::shared_ptr<BoardData>& board) {
                      BoardTileDataList tiles;
                      for (int column = 0; column < 4; ++column)
                          tiles.push_back(*board->CurrentTileDataArray.At(column, 0));
                      GameplayBoosterBlastAffectData record(
                          {std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal,
                                                                         std::move(tiles))},
                          std::nullopt, BoosterType::Kraken);
                      MatchChecker::CheckBoosterMatchGroupData(record, *board, BoosterType::Kraken);
                      return record.MatchGroupDataList ? record.MatchGroupDataList->size() : 0u;
                  }}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace

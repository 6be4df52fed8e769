// The own delays a blast group gives its tiles, and which delay a record reports.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/board/BoardTestSupport.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "game/rules/match/MatchGroupData.h"

namespace {
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    return kinds;
}

std::vector<const BoardTileData*> Row(const BoardTileGrid& grid, int row) {
    std::vector<const BoardTileData*> tiles;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        tiles.push_back(grid.At(c, row));
    return tiles;
}

std::vector<float> OwnDelays(const std::vector<BlastedTileData>& records) {
    std::vector<float> delays;
    for (const auto& record : records)
        delays.push_back(record.Delay);
    return delays;
}

void ExpectDelays(const std::vector<BlastedTileData>& records, const std::vector<float>& expected) {
    auto delays = OwnDelays(records);
    ASSERT_EQ(delays.size(), expected.size());
    for (std::size_t i = 0; i < delays.size(); ++i)
        EXPECT_FLOAT_EQ(delays[i], expected[i]) << "record " << i;
}

// A row of seven with a horizontal arrow at column 2 and a thunder tile at column 5.
const std::vector<std::string_view> kArrowRow = {"R G Rh B Y Bt P"};

struct RowCase {
    const char* name;
    BlastType type;
    std::vector<float> blasted;
    std::vector<float> beforeSwitch;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class RowDelays : public testing::TestWithParam<RowCase> {};

// Every record of the row, the origin's own included, is given in both lists.
TEST_P(RowDelays, FollowTheGroupType) {
    const RowCase& c = GetParam();
    BoardTileGrid grid = boardtest::Grid(kArrowRow, Kinds());
    auto row = Row(grid, 0);
    MatchGroupData group(c.type, *grid.At(2, 0), row, row, 0.5f, false);
    ExpectDelays(group.BlastTileDataList, c.blasted);
    ExpectDelays(group.BlastTileDataListBeforeSwitch, c.beforeSwitch);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, RowDelays,
    testing::Values(
        // The sweep runs 0.04 s a cell from the arrow; the caught thunder waits 0.8 s more.
        RowCase{"HorizontalArrow",
                BlastType::HorizontalArrow,
                {0.08f, 0.04f, 0.0f, 0.04f, 0.08f, 0.92f, 0.16f},
                {0.08f, 0.04f, 0.0f, 0.04f, 0.08f, 0.92f, 0.16f}},
        RowCase{"PlusArrowHasNoThunderWait",
                BlastType::PlusArrow,
                {0.08f, 0.04f, 0.0f, 0.04f, 0.08f, 0.12f, 0.16f},
                {0.08f, 0.04f, 0.0f, 0.04f, 0.08f, 0.12f, 0.16f}},
        RowCase{"Match", BlastType::Match, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        RowCase{"Bomb", BlastType::Bomb, {0, 0, 0, 0, 0, 0.8f, 0}, {0, 0, 0, 0, 0, 0.8f, 0}},
        // A Thunder group waits for a caught thunder tile among its blasts only.
        RowCase{"Thunder", BlastType::Thunder, {0, 0, 0, 0, 0, 0.8f, 0}, {0, 0, 0, 0, 0, 0, 0}},
        RowCase{"ArrowThunderCombo", BlastType::ArrowThunder, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(BlastDelays, AnArrowSweepNeedsAnArrowAtTheOrigin) {
    BoardTileGrid grid = boardtest::Grid({"R G B Y"}, Kinds());
    auto row = Row(grid, 0);
    MatchGroupData group(BlastType::VerticalArrow, *grid.At(0, 0), row, {}, 0, true);
    ExpectDelays(group.BlastTileDataList, {0, 0, 0, 0});
}

TEST(BlastDelays, TheOriginsOwnThunderTileIsNotCaught) {
    BoardTileGrid grid = boardtest::Grid({"R Rt G"}, Kinds());
    auto row = Row(grid, 0);
    MatchGroupData group(BlastType::Thunder, *grid.At(1, 0), row, row, 0, false);
    ExpectDelays(group.BlastTileDataList, {0, 0, 0});
}

// Booster sweeps, timed by the player's booster: durations are divided by the tile count first.
TEST(BlastDelays, BoosterSweeps) {
    // Eight tiles along row 0 from column 0, a thunder tile at column 4.
    BoardTileGrid line = boardtest::Grid({"R G B Y Gt P O R"}, Kinds());
    auto row = Row(line, 0);
    MatchGroupData duck(BlastType::Booster, *line.At(0, 0), row, row, 0, false, BoosterType::Duck);
    // 1.0 / 8 x (column distance + 1); the thunder tile waits 0.8 s more (the before list has no sweep).
    ExpectDelays(duck.BlastTileDataList, {0.125f, 0.25f, 0.375f, 0.5f, 1.425f, 0.75f, 0.875f, 1.0f});
    ExpectDelays(duck.BlastTileDataListBeforeSwitch, {0, 0, 0, 0, 0.8f, 0, 0, 0});

    MatchGroupData rockets(BlastType::Booster, *line.At(0, 0), row, {}, 0, false, BoosterType::FantasyFour);
    EXPECT_FLOAT_EQ(rockets.BlastTileDataList[3].Delay, 0.5f / 8 * 4);

    // Storm: by the position of the first record on the tile's cell, repeats included.
    std::vector<const BoardTileData*> storm{line.At(2, 0), line.At(0, 0), line.At(2, 0), line.At(1, 0)};
    MatchGroupData spiral(BlastType::Booster, *line.At(2, 0), storm, {}, 0, false, BoosterType::Storm);
    ExpectDelays(spiral.BlastTileDataList, {0.0f, 0.375f, 0.0f, 1.125f});

    // No booster, or one without a sweep: nothing but the thunder wait.
    MatchGroupData none(BlastType::Booster, *line.At(0, 0), row, {}, 0, false);
    ExpectDelays(none.BlastTileDataList, {0, 0, 0, 0, 0.8f, 0, 0, 0});
    MatchGroupData kraken(BlastType::Booster, *line.At(0, 0), row, {}, 0, false, BoosterType::Kraken);
    ExpectDelays(kraken.BlastTileDataList, {0, 0, 0, 0, 0.8f, 0, 0, 0});
}

TEST(BlastDelays, BuffaloRushRunsColumnByColumn) {
    // Sixteen tiles in columns 3 and 4, eight rows each, listed column 3 first; the origin stands in
    // column 2.
    BoardTileGrid grid = boardtest::Grid(
        {
            "R G B Y P",
            "G B Y P R",
            "B Y P R G",
            "Y P R G B",
            "P R G B Y",
            "R G B Y P",
            "G B Y P R",
            "B Y P R G",
        },
        Kinds());
    std::vector<const BoardTileData*> tiles;
    for (int c = 3; c <= 4; ++c)
        for (int r = 0; r < 8; ++r)
            tiles.push_back(grid.At(c, r));
    MatchGroupData group(BlastType::Booster, *grid.At(2, 0), tiles, {}, 0, false, BoosterType::BuffaloRush);
    // (column distance + 1) x 1.125 / (16 / 8).
    EXPECT_FLOAT_EQ(group.BlastTileDataList[0].Delay, 1.125f);
    EXPECT_FLOAT_EQ(group.BlastTileDataList[15].Delay, 1.6875f);
}

TEST(BlastDelays, ARecordReportsItsOwnDelayOnlyFromTheBlastList) {
    BoardTileGrid grid = boardtest::Grid(kArrowRow, Kinds());
    auto row = Row(grid, 0);
    MatchGroupData group(BlastType::HorizontalArrow, *grid.At(2, 0), row, row, 0.5f, false);
    EXPECT_FLOAT_EQ(group.GetBlastedTileDelay(group.BlastTileDataList[0]), 0.58f);
    EXPECT_FLOAT_EQ(group.GetBlastedTileDelay(group.BlastTileDataListBeforeSwitch[0]), 0.5f);
    // An equal record that is not the group's own object counts as foreign.
    BlastedTileData lookalike = group.BlastTileDataList[0];
    EXPECT_FLOAT_EQ(group.GetBlastedTileDelay(lookalike), 0.5f);
}

TEST(BlastDelays, RecordsHoldCopiesTheBoardNoLongerReaches) {
    BoardTileGrid grid = boardtest::Grid({"R G B"}, Kinds());
    auto row = Row(grid, 0);
    MatchGroupData group(BlastType::Match, *grid.At(0, 0), row, {}, 0, true);
    grid.At(1, 0)->SetConfigData(Kinds().GetDefaultTileConfigData(BoardTileColorType::Orange));
    grid.At(0, 0)->State = BoardTileState::Spawning;
    EXPECT_EQ(group.BlastTileDataList[1].BoardTileData.TileColorType(), BoardTileColorType::Green);
    EXPECT_EQ(group.OriginTileData.State, BoardTileState::Idle);
    EXPECT_EQ(group.OriginTileData.Id, grid.At(0, 0)->Id);
}

TEST(AnimationTimings, ValuesTheRulesAndBoostersRead) {
    using C = GameplayAnimationConfig;
    EXPECT_FLOAT_EQ(C::BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_DURATION, 1.0f);
    EXPECT_FLOAT_EQ(C::BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_DURATION -
                        C::BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_EXTRA_DURATION,
                    0.8f);
    EXPECT_FLOAT_EQ(C::CaughtThunderDelay(), 0.8f);
    struct Derived {
        const char* name;
        float value, expected;
    } derived[] = {
        {"duck slide", C::BOOSTER_SEQUENCE_DUCK_ANIMATION_SLIDEHORIZONTAL_DURATION, 1.0f},
        {"rocket launch", C::BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_ROCKETLAUNCH_DURATION, 0.5f},
        {"storm scale-up", C::BOOSTER_SEQUENCE_STORM_ANIMATION_SCALEUP_DURATION, 1.5f},
        {"buffalo board start", C::BOOSTER_SEQUENCE_BUFFALORUSH_ANIMATION_MOVEXBOARDSTART_DURATION, 1.125f},
        {"cannonball path", C::BOOSTER_SEQUENCE_ARSENAL_ANIMATION_CANNONBALLPATHDURATION_DURATION, 2.25f},
        {"screw trail", C::BOOSTER_SEQUENCE_DICEKING_ANIMATION_SCREWTRAILVFX_DURATION, 0.4125f},
        {"paintball gun appear", C::BOOSTER_SEQUENCE_PAINTBALL_ANIMATION_GUNAPPEAR_DURATION, 0.375f},
        {"paintball gun rotate", C::BOOSTER_SEQUENCE_PAINTBALL_ANIMATION_GUNROTATE_DURATION, 1.875f},
        {"double switch", C::BOARD_TILE_SWITCH_DOUBLE_MOVE_SEQUENCE_DURATION, 0.4f},
    };
    for (const auto& d : derived)
        EXPECT_FLOAT_EQ(d.value, d.expected) << d.name;
    EXPECT_EQ(C::BLAST_LENGTH_TITLE_MAP.front(), std::make_pair(4, BlastTitle::Amazing));
    EXPECT_EQ(C::BLAST_LENGTH_TITLE_MAP.back(), std::make_pair(8, BlastTitle::Unbelievable));
}
}  // namespace

// The tiles each booster hits, in order and in sets, with every random draw scripted.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Console.h"
#include "game/rules/boosters/BoosterHelper.h"
#include "game/rules/boosters/BoosterTestSupport.h"
#include "game/rules/match/MatchTestSupport.h"

using boardtest::ScriptedRandom;
using boostertest::Describe;
using boostertest::PlainBoard;
using boostertest::ScriptedGenerators;

namespace {

// ---- Rectangles ------------------------------------------------------------------------------------------

struct AreaCase {
    const char* name;
    BoosterType booster;
    int columns, rows;
    // Columns count from the left and rows from the bottom, so {0, 0} is the lower left corner and
    // {7, 7} the upper right of an 8 by 8 board. The cell must lie on the board, because the test
    // dereferences the tile found there.
    BoardTileIndexData center;
    int width, height;
    // One string per affected set, in the format Describe writes: the set's type, its cells as
    // column,row and, for a set with an origin, a bar and the origin cells. "(shared)" means that
    // the origin list is the very list of hit cells, as for TNT and the storm; a bomb's origin is
    // its centre tile alone.
    std::vector<std::string> sets;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of AreaCase. Without it a failing case would be printed as raw bytes instead of by name.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class AreaBoosters : public testing::TestWithParam<AreaCase> {};

// Compares the result as text, so the order of the cells counts as much as their choice. The
// rectangle starts at the centre minus half the size, rounded down: width 4 around column 3 covers
// columns 1 to 4, and width 3 around column 0 covers -1 to 1, of which the board keeps 0 and 1.
// Bombs and TNT go column by column, each from the bottom up.
TEST_P(AreaBoosters, HitTheRectangleAroundTheCentreInTheirOrder) {
    const AreaCase& c = GetParam();
    auto board = PlainBoard(c.columns, c.rows);
    const BoardTileData& center = *board->CurrentTileDataArray.At(c.center);
    const BoardTileIndexData size = BoosterHelper::GetTileEffectCountData(c.booster, c.width, c.height);
    std::shared_ptr<GameplayBoosterBlastAffectData> record;
    switch (c.booster) {
        case BoosterType::Bomb:
            record = BoosterHelper::GetBombBoosterAffectData(*board, center, size);
            break;
        case BoosterType::TNT:
            record = BoosterHelper::GetTNTBoosterAffectData(*board, center, size);
            break;
        // Storm lands here. Another area booster added to the table needs a case of its own, or it
        // would be run as a storm.
        default:
            record = BoosterHelper::GetStormBoosterAffectData(*board, center, size);
            break;
    }
    EXPECT_EQ(record->BoosterType, c.booster);
    EXPECT_EQ(record->BoosterEffectType, BoosterEffectType::Blast);
    EXPECT_FALSE(record->MatchGroupDataList.has_value());
    EXPECT_EQ(Describe(*record), c.sets);
}

INSTANTIATE_TEST_SUITE_P(
    BoosterTargets, AreaBoosters,
    testing::Values(
        AreaCase{"BombAtTheCornerIsCut",
                 BoosterType::Bomb,
                 8,
                 8,
                 {0, 0},
                 3,
                 3,
                 {"WithOrigin: 0,0 0,1 1,0 1,1 | 0,0"}},
        AreaCase{"BombInTheMiddle",
                 BoosterType::Bomb,
                 8,
                 8,
                 {4, 4},
                 3,
                 3,
                 {"WithOrigin: 3,3 3,4 3,5 4,3 4,4 4,5 5,3 5,4 5,5 | 4,4"}},
        // An even size reaches one cell further left and down.
        AreaCase{"EvenBombLeansLeftAndDown",
                 BoosterType::Bomb,
                 8,
                 8,
                 {3, 3},
                 2,
                 2,
                 {"WithOrigin: 2,2 2,3 3,2 3,3 | 3,3"}},
        AreaCase{"TNTFourByFour",
                 BoosterType::TNT,
                 8,
                 8,
                 {3, 3},
                 4,
                 4,
                 {"WithOrigin: 1,1 1,2 1,3 1,4 2,1 2,2 2,3 2,4 3,1 3,2 3,3 3,4 4,1 4,2 4,3 4,4 | (shared)"}},
        AreaCase{"TNTAtTheTopRightCornerIsCut",
                 BoosterType::TNT,
                 8,
                 8,
                 {7, 7},
                 3,
                 3,
                 {"WithOrigin: 6,6 6,7 7,6 7,7 | (shared)"}},
        AreaCase{
            "TNTWithoutWidthHitsNothing", BoosterType::TNT, 8, 8, {3, 3}, 0, 3, {"WithOrigin:  | (shared)"}},
        AreaCase{"StormSpiralsClockwiseFromTheTopLeft",
                 BoosterType::Storm,
                 8,
                 8,
                 {1, 1},
                 3,
                 3,
                 {"WithOrigin: 0,2 1,2 2,2 2,1 2,0 1,0 0,0 0,1 1,1 | (shared)"}},
        AreaCase{"StormSpiralsInwards",
                 BoosterType::Storm,
                 8,
                 8,
                 {3, 3},
                 4,
                 4,
                 {"WithOrigin: 1,4 2,4 3,4 4,4 4,3 4,2 4,1 3,1 2,1 1,1 1,2 1,3 2,3 3,3 3,2 2,2 | (shared)"}},
        AreaCase{"StormOneColumnWideRunsDown",
                 BoosterType::Storm,
                 8,
                 8,
                 {2, 2},
                 1,
                 3,
                 {"WithOrigin: 2,3 2,2 2,1 | (shared)"}},
        AreaCase{"StormOneRowHighRunsRight",
                 BoosterType::Storm,
                 8,
                 8,
                 {2, 2},
                 3,
                 1,
                 {"WithOrigin: 1,2 2,2 3,2 | (shared)"}},
        // A board taller than wide, the centre on its right edge: only cells of the board are taken.
        AreaCase{"StormAtTheRightEdgeOfATallBoard",
                 BoosterType::Storm,
                 5,
                 8,
                 {4, 3},
                 3,
                 3,
                 {"WithOrigin: 3,4 4,4 4,3 4,2 3,2 3,3 | (shared)"}}),
    [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

// Storm gets the 5 by 2 back as columns and rows, while Duck, which hits a line instead of a
// rectangle, gets zero by zero for the same input.
TEST(BoosterTargets, OnlyAreaBoostersHaveAnArea) {
    EXPECT_EQ(BoosterHelper::GetTileEffectCountData(BoosterType::Storm, 5, 2), BoardTileIndexData(5, 2));
    EXPECT_EQ(BoosterHelper::GetTileEffectCountData(BoosterType::Duck, 5, 2), BoardTileIndexData(0, 0));
}

// ---- Random centre ---------------------------------------------------------------------------------------

struct CentreCase {
    const char* name;
    // Width, then height, of the area that has to fit around the drawn cell. Half of it, rounded
    // down, is kept free at both ends: width 5 on 8 columns leaves the range from 2 up to, but not
    // including, 6.
    BoardTileIndexData area;
    // Expected draws, row first, as (lower, upper, value); an empty range draws nothing.
    std::vector<ScriptedRandom::Draw> draws;
    BoardTileIndexData cell;
};

void PrintTo(const CentreCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomCentre : public testing::TestWithParam<CentreCase> {};

// The row is drawn first but the cell is written column first, so the draws 2 and 5 give {5, 2}.
// An area as high as the board leaves the empty range 4 to 4; nothing is drawn then and the result
// is index 4. The 20 by 20 area ends at the same middle cell.
TEST_P(RandomCentre, KeepsTheWholeAreaOnTheBoard) {
    const CentreCase& c = GetParam();
    auto board = PlainBoard(8, 8);
    ScriptedGenerators generators;
    for (const auto& draw : c.draws)
        generators.Draws.Expect({draw});
    const BoardTileData* tile = BoosterHelper::GetRandomBoardTileForBooster(*board, c.area, generators);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->IndexData, c.cell);
    EXPECT_TRUE(generators.Draws.Done());
    // One generator serves both row and column, and it is made even in the cases that draw
    // nothing.
    EXPECT_EQ(generators.Made, 1);
}

INSTANTIATE_TEST_SUITE_P(
    BoosterTargets, RandomCentre,
    testing::Values(CentreCase{"ThreeByThreeLowest", {3, 3}, {{1, 7, 1}, {1, 7, 1}}, {1, 1}},
                    CentreCase{"ThreeByThreeHighest", {3, 3}, {{1, 7, 6}, {1, 7, 6}}, {6, 6}},
                    CentreCase{"RowIsDrawnFirst", {5, 3}, {{1, 7, 2}, {2, 6, 5}}, {5, 2}},
                    CentreCase{"NoAreaAnyCell", {0, 0}, {{0, 8, 7}, {0, 8, 0}}, {0, 7}},
                    CentreCase{"AsLargeAsTheBoardHasOneCentre", {9, 8}, {}, {4, 4}},
                    CentreCase{"LargerThanTheBoardIsCentred", {20, 20}, {}, {4, 4}}),
    [](const testing::TestParamInfo<CentreCase>& info) { return std::string(info.param.name); });

// Boosters fired without a tapped tile draw their centre on a generator made for the activation; a run that
// seeds those generators (a replay, the rules checker) must land the same centres every time.
TEST(BoosterTargets, SeededFreshGeneratorsRepeatTheCentresOfARun) {
    auto board = PlainBoard(8, 8);
    // Asks the factory for a new generator per centre. The seed belongs to the factory class and
    // not to this lambda, so it has to be set again right before a run that is to repeat an
    // earlier one.
    auto centres = [&] {
        std::vector<BoardTileIndexData> cells;
        for (int i = 0; i < 24; ++i) {
            const BoardTileData* tile = BoosterHelper::GetRandomBoardTileForBooster(
                *board, {3, 3}, BoardRandomGeneratorFactory::Fresh());
            // A missing tile becomes (-1, -1), which is no cell of the board, so it takes part in
            // the comparisons instead of crashing the test.
            cells.push_back(tile ? tile->IndexData : BoardTileIndexData(-1, -1));
        }
        return cells;
    };
    BoardRandomGeneratorFactory::SeedFresh(42);
    const auto first = centres();
    BoardRandomGeneratorFactory::SeedFresh(42);
    EXPECT_EQ(centres(), first);
    BoardRandomGeneratorFactory::SeedFresh(43);
    EXPECT_NE(centres(), first) << "another seed, other centres";
    // Counts how often the first cell occurs: 24 equal cells would repeat perfectly under a seed
    // and still not be random.
    EXPECT_NE(std::count(first.begin(), first.end(), first.front()), 24) << "the centres vary within a run";
}

// ---- Lines and the ring ----------------------------------------------------------------------------------

TEST(BoosterTargets, DuckHitsOneRowFromTheLeft) {
    auto board = PlainBoard(8, 8);
    auto record = BoosterHelper::GetDuckBoosterAffectData(*board, 2);
    EXPECT_EQ(record->BoosterType, BoosterType::Duck);
    EXPECT_EQ(Describe(*record), std::vector<std::string>{"Normal: 0,2 1,2 2,2 3,2 4,2 5,2 6,2 7,2"});

    // The capture must exist before the calls below, since their error message is looked up at the
    // end. Rows off the board are brought to the nearest one: 9 becomes 7 and -1 becomes 0.
    engine::ConsoleCapture console;
    EXPECT_EQ(Describe(*BoosterHelper::GetDuckBoosterAffectData(*board, 9)),
              std::vector<std::string>{"Normal: 0,7 1,7 2,7 3,7 4,7 5,7 6,7 7,7"});
    EXPECT_EQ(Describe(*BoosterHelper::GetDuckBoosterAffectData(*board, -1)),
              std::vector<std::string>{"Normal: 0,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0"});
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "row 9 is not on a board of 8 rows"));
}

TEST(BoosterTargets, FantasyFourHitsADrawnColumnAndRowOnce) {
    auto board = PlainBoard(8, 9);
    ScriptedRandom engine("engine range");
    // Row first, out of 9, then column, out of 8. The unequal sides of the board make a swap of
    // the two visible.
    engine.Expect({{0, 9, 4}, {0, 8, 6}});
    auto record = BoosterHelper::GetFantasyFourBoosterAffectData(*board, engine);
    EXPECT_TRUE(engine.Done());
    EXPECT_EQ(record->BoosterType, BoosterType::FantasyFour);
    // Column 6 from the bottom, then row 4 from the left without the crossing: 8 + 9 - 1 tiles.
    EXPECT_EQ(Describe(*record), std::vector<std::string>{"WithOrigin: 6,0 6,1 6,2 6,3 6,4 6,5 6,6 6,7 6,8 "
                                                          "0,4 1,4 2,4 3,4 4,4 5,4 7,4 | 6,4"});
}

TEST(BoosterTargets, BuffaloRushHitsTheLowestRowsOnePerEntry) {
    auto board = PlainBoard(8, 8);
    auto record = BoosterHelper::GetBuffaloRushBoosterAffectData(*board, 3);
    EXPECT_EQ(record->BoosterType, BoosterType::BuffaloRush);
    EXPECT_EQ(Describe(*record), (std::vector<std::string>{"Normal: 0,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0",
                                                           "Normal: 0,1 1,1 2,1 3,1 4,1 5,1 6,1 7,1",
                                                           "Normal: 0,2 1,2 2,2 3,2 4,2 5,2 6,2 7,2"}));
    // More entries than rows: every row once.
    EXPECT_EQ(BoosterHelper::GetBuffaloRushBoosterAffectData(*PlainBoard(3, 2), 5)->AffectedDataList.size(),
              2u);
}

// Each arm stops one cell before the next corner, which opens the following arm, so no corner is
// hit twice. On 4 by 3 the arms hold 3 + 2 + 3 + 2 = 10 cells, the whole border; on 8 by 8 they
// hold 7 each, 28 together.
TEST(BoosterTargets, KrakenHitsTheRingInFourClockwiseArms) {
    auto record = BoosterHelper::GetKrakenBoosterAffectData(*PlainBoard(4, 3));
    EXPECT_EQ(record->BoosterType, BoosterType::Kraken);
    EXPECT_EQ(
        Describe(*record),
        (std::vector<std::string>{"WithOrigin: 0,2 1,2 2,2 | (shared)", "WithOrigin: 3,2 3,1 | (shared)",
                                  "WithOrigin: 3,0 2,0 1,0 | (shared)", "WithOrigin: 0,0 0,1 | (shared)"}));

    auto eight = BoosterHelper::GetKrakenBoosterAffectData(*PlainBoard(8, 8));
    ASSERT_EQ(eight->AffectedDataList.size(), 4u);
    std::vector<std::string> starts;
    std::size_t total = 0;
    for (const auto& arm : eight->AffectedDataList) {
        EXPECT_EQ(arm->AffectedTileDataList->size(), 7u);
        total += arm->AffectedTileDataList->size();
        starts.push_back(boostertest::Cells({arm->AffectedTileDataList->front()}));
    }
    EXPECT_EQ(total, 28u);
    EXPECT_EQ(starts, (std::vector<std::string>{"0,7", "7,7", "7,0", "0,0"}));
}

// ---- Scattered tiles
// ---------------------------------------------------------------------------------------

TEST(BoosterTargets, FirecrackersTakeDistinctTilesInTheOrderFirstDrawn) {
    auto board = PlainBoard(8, 8);
    ScriptedGenerators generators;
    // (row, column) pairs; the second repeats the first and is skipped.
    generators.Draws.Expect(
        {{0, 8, 2}, {0, 8, 3}, {0, 8, 2}, {0, 8, 3}, {0, 8, 5}, {0, 8, 1}, {0, 8, 0}, {0, 8, 0}});
    // Four pairs are drawn for three tiles. A repeated cell costs its two draws but does not count
    // towards the 3, and the result keeps the order of first appearance: row 2, column 3 is
    // written 3,2.
    auto record = BoosterHelper::GetFirecrackersBoosterAffectData(*board, 3, generators);
    EXPECT_TRUE(generators.Draws.Done());
    EXPECT_EQ(generators.Made, 1);
    EXPECT_EQ(record->BoosterType, BoosterType::Firecrackers);
    EXPECT_EQ(Describe(*record), std::vector<std::string>{"Normal: 3,2 1,5 0,0"});
}

TEST(BoosterTargets, FirecrackersAskingForMoreThanTheBoardTakeEveryTile) {
    auto board = PlainBoard(2, 2);
    ScriptedGenerators generators;
    // The request for 10 is cut to the 4 tiles there are. The five pairs, row first, give 1,1,
    // again 1,1, then 1,0, 0,0 and 0,1, and drawing stops with the fourth distinct tile.
    generators.Draws.Expect({{0, 2, 1},
                             {0, 2, 1},
                             {0, 2, 1},
                             {0, 2, 1},
                             {0, 2, 0},
                             {0, 2, 1},
                             {0, 2, 0},
                             {0, 2, 0},
                             {0, 2, 1},
                             {0, 2, 0}});
    auto record = BoosterHelper::GetFirecrackersBoosterAffectData(*board, 10, generators);
    EXPECT_TRUE(generators.Draws.Done());
    EXPECT_EQ(Describe(*record), std::vector<std::string>{"Normal: 1,1 1,0 0,0 0,1"});
}

// A generator stuck on one cell cannot find a second tile; the booster settles for what it has.
TEST(BoosterTargets, ScatteredDrawsGiveUpOnAStuckGenerator) {
    // A factory whose generators return the lower bound at every draw, so row 0 and column 0 come
    // out again and again.
    class Stuck final : public BoardRandomGeneratorFactory {
    public:
        class Zero final : public BoardRandomSource {
        public:
            int Range(int lo, int) override {
                ++Draws;
                return lo;
            }
            int Draws = 0;
        };
        // The caller owns and destroys the generator it gets, so it receives a thin forwarder,
        // while the counter stays in source and can be read afterwards.
        std::unique_ptr<BoardRandomSource> Create() override { return std::make_unique<Forward>(source); }
        class Forward final : public BoardRandomSource {
        public:
            explicit Forward(Zero& to) : _to(to) {}
            int Range(int lo, int hi) override { return _to.Range(lo, hi); }

        private:
            Zero& _to;
        };
        Zero source;
    } generators;
    engine::ConsoleCapture console;
    auto record = BoosterHelper::GetFirecrackersBoosterAffectData(*PlainBoard(4, 4), 2, generators);
    EXPECT_EQ(Describe(*record), std::vector<std::string>{"Normal: 0,0"});
    // The limit grows with the board: 4 by 4 is 16 cells, each allowing kMaxScatterDrawsPerCell
    // tries, and a try is two numbers, row and column. Asking for 2 tiles instead of 16 does not
    // lower it.
    EXPECT_EQ(generators.source.Draws, 2 * BoosterHelper::kMaxScatterDrawsPerCell * 16);
    EXPECT_TRUE(
        console.Contains(engine::ConsoleLevel::Error, "GetFirecrackersBoosterAffectData: 1 tiles found"));
}

struct DiceCase {
    const char* name;
    // Both ends are included, while the upper bound of a draw is not, so 3 to 5 becomes the range
    // 3 to 6. Fractions are cut: an end of 3.5 gives the bound 4, not 4.5.
    MinMaxComponent range;
    ScriptedRandom::Draw count;
    int tiles;
};

void PrintTo(const DiceCase& c, std::ostream* os) {
    *os << c.name;
}

class DiceKing : public testing::TestWithParam<DiceCase> {};

TEST_P(DiceKing, DrawsItsCountFirstOnTheSameGenerator) {
    const DiceCase& c = GetParam();
    auto board = PlainBoard(8, 8);
    ScriptedGenerators generators;
    // A range with a single value, such as 4 to 5, still costs a draw; the empty range 5 to 4 does
    // not. The count has to be scripted ahead of the cells because both come from the same
    // generator.
    if (c.count.Hi > c.count.Lo)
        generators.Draws.Expect({c.count});
    // Cells along the diagonal, one pair of draws (row, column) each.
    for (int i = 0; i < c.tiles; ++i)
        generators.Draws.Expect({{0, 8, i}, {0, 8, i}});
    auto record = BoosterHelper::GetDiceKingBoosterAffectData(*board, c.range, generators);
    EXPECT_TRUE(generators.Draws.Done());
    EXPECT_EQ(generators.Made, 1);
    EXPECT_EQ(record->BoosterType, BoosterType::DiceKing);
    EXPECT_EQ(static_cast<int>(record->AffectedDataList.at(0)->AffectedTileDataList->size()), c.tiles);
}

INSTANTIATE_TEST_SUITE_P(BoosterTargets, DiceKing,
                         testing::Values(DiceCase{"ThreeToFiveCanGiveFive", {3, 5}, {3, 6, 5}, 5},
                                         DiceCase{"ThreeToFiveCanGiveThree", {3, 5}, {3, 6, 3}, 3},
                                         DiceCase{"FourToFourGivesFour", {4, 4}, {4, 5, 4}, 4},
                                         // The fractions of the ends are dropped: 2 to 3.
                                         DiceCase{"FractionsAreDropped", {2.5f, 3.5f}, {2, 4, 3}, 3},
                                         // An upper end below the lower one leaves the lower one, undrawn.
                                         DiceCase{"UpperBelowLowerGivesLower", {5, 3}, {5, 4, 5}, 5}),
                         [](const testing::TestParamInfo<DiceCase>& info) {
                             // The returned text becomes part of the test's name, so GoogleTest
                             // needs it unique within the suite and made of letters, digits and
                             // underscores.
                             return std::string(info.param.name);
                         });

// ---- Cannonballs
// -------------------------------------------------------------------------------------------

TEST(BoosterTargets, ACannonballNeverLandsInACornerAndHitsItsCross) {
    auto board = PlainBoard(8, 8);
    ScriptedRandom engine("engine range");
    // The number of balls comes from the caller's source, here from the range 1 to 2, and the
    // landing cells from a generator made by the factory. Two separate scripts keep these draws
    // apart.
    engine.Expect({{1, 2, 1}});
    ScriptedGenerators generators;
    // (column, row) pairs: every corner is refused, then (0, 3) on the left edge is taken.
    generators.Draws.Expect({{0, 8, 0},
                             {0, 8, 0},
                             {0, 8, 0},
                             {0, 8, 7},
                             {0, 8, 7},
                             {0, 8, 0},
                             {0, 8, 7},
                             {0, 8, 7},
                             {0, 8, 0},
                             {0, 8, 3}});
    // Cells are drawn column first here, the reverse of the firecrackers' order. A refused corner
    // is drawn again, not moved, so the four corners use up four pairs. The ball at 0,3 then hits
    // itself and its neighbours; the left one would be at column -1 and is left out.
    auto record = BoosterHelper::GetArsenalBoosterAffectDataList(*board, {1, 1}, engine, generators);
    EXPECT_TRUE(engine.Done());
    EXPECT_TRUE(generators.Draws.Done());
    EXPECT_EQ(record->BoosterType, BoosterType::Arsenal);
    // Right, left (off the board), up, down.
    EXPECT_EQ(Describe(*record), std::vector<std::string>{"WithOrigin: 0,3 1,3 0,4 0,2 | 0,3"});
}

// The distance is the straight line between landing cells, the root of 4 + 1 for the accepted
// pair, and exactly 2 is not enough. Each ball gives a set of its own, in landing order, with the
// landing cell as origin.
TEST(BoosterTargets, CannonballsKeepMoreThanTwoCellsApart) {
    auto board = PlainBoard(8, 8);
    ScriptedRandom engine("engine range");
    engine.Expect({{2, 5, 2}});
    ScriptedGenerators generators;
    // (2, 2), then (4, 2) two cells away is refused, (4, 3) at about 2.24 is taken.
    generators.Draws.Expect({{0, 8, 2}, {0, 8, 2}, {0, 8, 4}, {0, 8, 2}, {0, 8, 4}, {0, 8, 3}});
    auto record = BoosterHelper::GetArsenalBoosterAffectDataList(*board, {2, 4}, engine, generators);
    EXPECT_TRUE(generators.Draws.Done());
    EXPECT_EQ(Describe(*record), (std::vector<std::string>{"WithOrigin: 2,2 3,2 1,2 2,3 2,1 | 2,2",
                                                           "WithOrigin: 4,3 5,3 3,3 4,4 4,2 | 4,3"}));
}

// The fifty cover the whole activation, the accepted first ball included, hence 1 + 49 pairs.
// Three balls were asked for; the one that landed is kept, and the result has one set instead of
// three.
TEST(BoosterTargets, CannonballsStopAfterFiftyDraws) {
    auto board = PlainBoard(8, 8);
    ScriptedRandom engine("engine range");
    engine.Expect({{3, 4, 3}});
    ScriptedGenerators generators;
    // (3, 3), then forty-nine draws of its neighbour (4, 3), all refused.
    generators.Draws.Expect({{0, 8, 3}, {0, 8, 3}});
    for (int i = 0; i < 49; ++i)
        generators.Draws.Expect({{0, 8, 4}, {0, 8, 3}});
    auto record = BoosterHelper::GetArsenalBoosterAffectDataList(*board, {3, 3}, engine, generators);
    EXPECT_TRUE(generators.Draws.Done());
    EXPECT_EQ(record->AffectedDataList.size(), 1u);
}

// The count is still drawn, from the one-value range 0 to 1. The list of sets is then empty,
// unlike TNT without width, which keeps one set with no tiles.
TEST(BoosterTargets, NoCannonballsHitNothing) {
    auto board = PlainBoard(8, 8);
    ScriptedRandom engine("engine range");
    engine.Expect({{0, 1, 0}});
    ScriptedGenerators generators;
    auto record = BoosterHelper::GetArsenalBoosterAffectDataList(*board, {0, 0}, engine, generators);
    EXPECT_TRUE(record->AffectedDataList.empty());
}

// ---- Colour changes
// ----------------------------------------------------------------------------------------

TEST(BoosterTargets, TheTargetColourIsNeverTheActivationColour) {
    // The draw is an index into the five other colours, in the order red, green, blue, yellow,
    // purple, orange. Leaving out the activation colour moves the later ones down by one: without
    // blue, index 1 is still green but index 2 is yellow.
    struct Case {
        BoardTileColorType activation;
        int pick;
        BoardTileColorType target;
    };
    using C = BoardTileColorType;
    for (const Case& c : {Case{C::Red, 0, C::Green}, Case{C::Red, 4, C::Orange}, Case{C::Blue, 1, C::Green},
                          Case{C::Blue, 2, C::Yellow}, Case{C::Orange, 4, C::Purple}}) {
        ScriptedRandom shared("shared generator");
        shared.Expect({{0, 5, c.pick}});
        EXPECT_EQ(BoosterHelper::GetColorTypeToChange(c.activation, shared), c.target)
            << ToString(c.activation) << " pick " << c.pick;
    }
}

// Six tiles are asked for and four qualify, so the range shrinks from 4 to 1 and drawing ends
// there. A picked candidate leaves the list and the others keep their order: after 2,1 and 0,0 are
// gone, index 1 of the remaining 1,1 and 2,0 takes 2,0.
TEST(BoosterTargets, ColorHazeTakesOnlyTilesOfOtherColoursAndStopsWhenNoneAreLeft) {
    // Four tiles are not green, two of them special.
    auto board = matchtest::MakeBoard({"G R Pb", "Bv G Y"}, boostertest::Kinds());
    ScriptedRandom shared("shared generator");
    // The candidates in scan order are (0,0), (1,1), (2,0), (2,1); each pick is among those left.
    shared.Expect({{0, 4, 3}, {0, 3, 0}, {0, 2, 1}, {0, 1, 0}});
    auto record = BoosterHelper::GetColorHazeBoosterAffectData(*board, 6, BoardTileColorType::Green, shared);
    EXPECT_TRUE(shared.Done());
    EXPECT_EQ(record->BoosterType, BoosterType::ColorHaze);
    EXPECT_EQ(record->BoosterEffectType, BoosterEffectType::ColorChange);
    EXPECT_EQ(record->ColorTypeToChange, BoardTileColorType::Green);
    EXPECT_EQ(Describe(*record), std::vector<std::string>{"Normal: 2,1 0,0 2,0 1,1"});
}

// A new generator settles how many tiles, with 2 to 4 as the range 2 to 5, and the shared one
// picks which. The scripts hold one draw and three draws, so mixing up the sources would show.
TEST(BoosterTargets, PaintballDrawsItsCountOnANewGeneratorAndPicksOnTheSharedOne) {
    auto board = PlainBoard(8, 8);
    ScriptedGenerators generators;
    generators.Draws.Expect({{2, 5, 3}});
    ScriptedRandom shared("shared generator");
    // 64 tiles, of which the ones already red stay out.
    int red = 0;
    for (const BoardTileData* tile : board->CurrentTileDataArray.Cells())
        red += tile->TileColorType() == BoardTileColorType::Red;
    const int candidates = 64 - red;
    // After two picks candidates - 2 tiles are left, and candidates - 3 is the last index among
    // them.
    shared.Expect({{0, candidates, 0}, {0, candidates - 1, 0}, {0, candidates - 2, candidates - 3}});
    auto record = BoosterHelper::GetPaintballBoosterAffectData(*board, {2, 4}, BoardTileColorType::Red,
                                                               shared, generators);
    EXPECT_TRUE(generators.Draws.Done());
    EXPECT_TRUE(shared.Done());
    EXPECT_EQ(generators.Made, 1);
    EXPECT_EQ(record->BoosterType, BoosterType::Paintball);
    const BoardTileDataList& tiles = *record->AffectedDataList.at(0)->AffectedTileDataList;
    ASSERT_EQ(tiles.size(), 3u);
    // The tiles in the record still show their old colour: picking them for the change to red does
    // not paint them.
    for (const BoardTileData& tile : tiles)
        EXPECT_NE(tile.TileColorType(), BoardTileColorType::Red);
    // The last candidate in scan order is the top tile of the last column that is not red.
    EXPECT_EQ(tiles[2].IndexData.ColumnIndex, 7);
}

}  // namespace

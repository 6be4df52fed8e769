// How many tiles a computer racer's booster use counts as.
#include <gtest/gtest.h>

#include "game/rules/boosters/BoosterHelper.h"
#include "game/rules/boosters/BoosterTestSupport.h"

namespace {

using boostertest::BoosterConfig;

// Checks how many tiles GetBoosterBlastLengthForAI reports for a booster kind, given a list of
// configurations and a board size. The two Booster helpers build those configurations, and the
// constants after them hold the ones that several cases share. Each LengthCase takes a list and
// its expected length through one parameterised test on an 8 x 8 board, and the last test asks for
// four kinds again on a 7 x 9 board. Blast boosters are measured by their own settings or by the
// board, recolouring ones by their neighbours in the list.
BoosterConfigDataPtr Booster(BoosterType type) {
    return BoosterConfig(type);
}
// T has to be named at the call, since it cannot be deduced from a lambda. Once it is known, a
// generic lambda converts to the plain function pointer, which works only while the lambda
// captures nothing.
template <class T>
BoosterConfigDataPtr Booster(BoosterType type, void (*set)(T&)) {
    return BoosterConfig<T>(type, set);
}

// Counts one tile per column, so 8 on the 8 x 8 board. That differs from the bomb's 9, which lets
// a result show which neighbour it came from.
const BoosterConfigDataPtr kDuck = Booster(BoosterType::Duck);
const BoosterConfigDataPtr kBomb = Booster<BombBoosterConfigData>(BoosterType::Bomb, [](auto& c) {
    c.AffectedVerticalAreaSize = 3;
    c.AffectedHorizontalAreaSize = 3;
});
// The 30 appears in no expected length: a result of 30 would mean the booster's own tile count was
// used in place of its neighbours.
const BoosterConfigDataPtr kHaze =
    Booster<ColorHazeBoosterConfigData>(BoosterType::ColorHaze, [](auto& c) { c.TileCount = 30; });
const BoosterConfigDataPtr kPaint = Booster(BoosterType::Paintball);
// With no tile count set it is expected to count 0, which gives the neighbour cases a blast
// booster that adds nothing.
const BoosterConfigDataPtr kEmptyFirecrackers = Booster(BoosterType::Firecrackers);

// The list need not hold the kind asked for; the missing-entry cases depend on that. The length is
// a float because the mean of two neighbours can be a fraction, such as 8.5.
struct LengthCase {
    // Becomes part of the test's name, so it must be unique in the suite and use only letters,
    // digits and underscores.
    const char* name;
    BoosterType booster;
    std::vector<BoosterConfigDataPtr> list;
    float length;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LengthCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.name;
}

class BlastLength : public testing::TestWithParam<LengthCase> {};

TEST_P(BlastLength, OnAnEightByEightBoard) {
    const LengthCase& c = GetParam();
    EXPECT_FLOAT_EQ(BoosterHelper::GetBoosterBlastLengthForAI(c.booster, c.list, {8, 8}), c.length);
}

// For a recolouring booster, Duck 8 and Bomb 9 on either side give (8 + 9) / 2 = 8.5. A neighbour
// that counts 0 is left out of the mean, so 0 and 9 give 9 and not 4.5. When the recolouring kind
// is not in the list at all, the first entry's length is taken: 9 for a list that starts with the
// bomb.
INSTANTIATE_TEST_SUITE_P(
    BoosterHelper, BlastLength,
    testing::Values(
        LengthCase{"Firecrackers",
                   BoosterType::Firecrackers,
                   {Booster<FirecrackersBoosterConfigData>(BoosterType::Firecrackers,
                                                           [](auto& c) { c.TileCount = 12; })},
                   12},
        LengthCase{"Duck", BoosterType::Duck, {kDuck}, 8}, LengthCase{"Bomb", BoosterType::Bomb, {kBomb}, 9},
        LengthCase{"TNT",
                   BoosterType::TNT,
                   {Booster<TNTBoosterConfigData>(BoosterType::TNT,
                                                  [](auto& c) {
                                                      // The sides differ so that both must be read: 2 x 5
                                                      // = 10.
                                                      c.AffectedVerticalAreaSize = 2;
                                                      c.AffectedHorizontalAreaSize = 5;
                                                  })},
                   10},
        LengthCase{"Storm",
                   BoosterType::Storm,
                   {Booster<StormBoosterConfigData>(BoosterType::Storm,
                                                    [](auto& c) {
                                                        c.AffectedVerticalAreaSize = 4;
                                                        c.AffectedHorizontalAreaSize = 4;
                                                    })},
                   16},
        LengthCase{"FantasyFour", BoosterType::FantasyFour, {Booster(BoosterType::FantasyFour)}, 15},
        LengthCase{"Arsenal",
                   BoosterType::Arsenal,
                   {Booster<ArsenalBoosterConfigData>(BoosterType::Arsenal,
                                                      [](auto& c) {
                                                          // The mean of 2 and 4 is 3 shots, and 3 shots of 5
                                                          // tiles each give 15.
                                                          c.CannonballCountRange = {2, 4};
                                                      })},
                   15},
        LengthCase{"BuffaloRushCountsItsEntries",
                   BoosterType::BuffaloRush,
                   {Booster<BuffaloRushBoosterConfigData>(BoosterType::BuffaloRush,
                                                          [](auto& c) {
                                                              // Two entries stand for two full rows: 2 x 8 = 16.
                                                              // The values 4 and 6 play no part.
                                                              c.RowIndexList = {4, 6};
                                                          })},
                   16},
        LengthCase{"DiceKing",
                   BoosterType::DiceKing,
                   {Booster<DiceKingBoosterConfigData>(BoosterType::DiceKing,
                                                       [](auto& c) {
                                                           c.TileCountRange = {3, 5};
                                                       })},
                   4},
        // The ends keep their fractions.
        LengthCase{"DiceKingFractions",
                   BoosterType::DiceKing,
                   {Booster<DiceKingBoosterConfigData>(BoosterType::DiceKing,
                                                       [](auto& c) {
                                                           // (2.5 + 3.5) / 2 = 3, whereas cutting the ends to 2
                                                           // and 3 first would give 2.5.
                                                           c.TileCountRange = {2.5f, 3.5f};
                                                       })},
                   3},
        LengthCase{"Kraken", BoosterType::Kraken, {Booster(BoosterType::Kraken)}, 28},
        // The first entry of the kind counts.
        LengthCase{"FirstEntryOfTheKind",
                   BoosterType::Bomb,
                   {kDuck, kBomb,
                    Booster<BombBoosterConfigData>(BoosterType::Bomb,
                                                   [](auto& c) {
                                                       // This second bomb would count 5 x 5 = 25, so the
                                                       // expected 9 shows that the search stops at the
                                                       // first one.
                                                       c.AffectedVerticalAreaSize = 5;
                                                       c.AffectedHorizontalAreaSize = 5;
                                                   })},
                   9},
        LengthCase{"ColourChangeBetweenTakesTheMean", BoosterType::ColorHaze, {kDuck, kHaze, kBomb}, 8.5f},
        LengthCase{"ColourChangeFirstTakesTheNext", BoosterType::ColorHaze, {kHaze, kDuck, kBomb}, 8},
        LengthCase{"ColourChangeLastTakesThePrevious", BoosterType::Paintball, {kDuck, kBomb, kPaint}, 9},
        LengthCase{"ColourChangeAloneIsZero", BoosterType::Paintball, {kPaint}, 0},
        LengthCase{"ColourChangeBetweenZerosIsZero",
                   BoosterType::ColorHaze,
                   {kEmptyFirecrackers, kHaze, kEmptyFirecrackers},
                   0},
        LengthCase{"ColourChangeWithOneZeroNeighbourTakesTheOther",
                   BoosterType::ColorHaze,
                   {kEmptyFirecrackers, kHaze, kBomb},
                   9},
        // Two recolouring boosters side by side: each counts the other as nothing.
        LengthCase{
            "ColourChangeNeighboursCountAsZero", BoosterType::ColorHaze, {kDuck, kHaze, kPaint, kBomb}, 8},
        LengthCase{"ColourChangeNeighboursCountAsZeroOnTheOtherSide",
                   BoosterType::Paintball,
                   {kDuck, kHaze, kPaint, kBomb},
                   9},
        LengthCase{"MissingColourChangeTakesTheFirstEntry", BoosterType::Paintball, {kBomb, kDuck}, 9},
        LengthCase{"MissingColourChangeOnAnEmptyListIsZero", BoosterType::ColorHaze, {}, 0},
        LengthCase{"MissingConfigurationCountsNothing", BoosterType::DiceKing, {kDuck}, 0},
        LengthCase{"UnknownKindIsZero", static_cast<BoosterType>(42), {kDuck}, 0}),
    [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST(BoosterHelper, BlastLengthsFollowTheBoardSize) {
    const std::vector<BoosterConfigDataPtr> list = {
        kDuck, Booster(BoosterType::FantasyFour), Booster(BoosterType::Kraken),
        Booster<BuffaloRushBoosterConfigData>(BoosterType::BuffaloRush, [](auto& c) {
            c.RowIndexList = {0, 1, 2};
        })};
    // The first number of the board size is the column count, and a duck crosses one row: 7 tiles.
    EXPECT_FLOAT_EQ(BoosterHelper::GetBoosterBlastLengthForAI(BoosterType::Duck, list, {7, 9}), 7);
    // One column and one row share a tile: 7 + 9 - 1 = 15.
    EXPECT_FLOAT_EQ(BoosterHelper::GetBoosterBlastLengthForAI(BoosterType::FantasyFour, list, {7, 9}), 15);
    // The rim of the board with each corner counted once: 2 x (7 + 9) - 4 = 28.
    EXPECT_FLOAT_EQ(BoosterHelper::GetBoosterBlastLengthForAI(BoosterType::Kraken, list, {7, 9}), 28);
    // Three entries over rows of 7 tiles: 3 x 7 = 21.
    EXPECT_FLOAT_EQ(BoosterHelper::GetBoosterBlastLengthForAI(BoosterType::BuffaloRush, list, {7, 9}), 21);
}

}  // namespace

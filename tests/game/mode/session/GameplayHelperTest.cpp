/*
 * Checks the pace formula, the lookup of a booster charge by standing and the table of racer
 * layouts. These are plain lookups and sums, so each test runs a small table of inputs through one
 * function. Inputs outside the usual range are part of the tables, because the functions must
 * answer them without failing.
 */
#include <gtest/gtest.h>

#include "../ModeTestSupport.h"
#include "data/config/Config.h"
#include "game/mode/session/GameplayConfig.h"
#include "game/mode/session/GameplayHelper.h"
#include "game/mode/session/GameplayRoundData.h"

namespace {

// The pace is 6 plus 0.08 for each point of stamina: 25 gives 6 + 2 = 8. Nothing is cut off at the
// ends, so 120 gives 15.6 and -10 gives 5.2.
TEST(GameplayHelper, DefaultPaceFollowsTheStaminaWithoutClamping) {
    const struct {
        float stamina, pace;
    } cases[] = {{0, 6}, {25, 8}, {50, 10}, {100, 14}, {120, 15.6f}, {-10, 5.2f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GameplayHelper::CalculateDefaultPace(c.stamina, Config::HorseStaminaConstants,
                                                             Config::HorseDefaultPaceConstants),
                        c.pace)
            << "stamina " << c.stamina;
}

TEST(GameplayHelper, BoosterChargeRewardOfAStanding) {
    auto config = modetest::Round("round_1");
    GameplayRoundData round(RoundType::Default, std::make_shared<GameplayRoundStateData>(RoundState::None),
                            {},
                            {modetest::BoosterCharge(10), modetest::Gold(50), modetest::BoosterCharge(6),
                             modetest::BoosterCharge(4), modetest::BoosterCharge(2)},
                            config, nullptr);
    // Standing n looks at reward n - 1. Standing 2 finds gold and gives null, and so do 0 and 6,
    // which lie outside the five rewards.
    const struct {
        int standing;
        int value;  // -1: none
    } cases[] = {{1, 10}, {2, -1}, {3, 6}, {5, 2}, {6, -1}, {0, -1}};
    for (const auto& c : cases) {
        auto reward = GameplayHelper::GetGameplayBoosterRewardData(c.standing, round);
        if (c.value < 0) {
            EXPECT_EQ(reward, nullptr) << "standing " << c.standing;
        } else {
            ASSERT_NE(reward, nullptr) << "standing " << c.standing;
            EXPECT_EQ(reward->Value, c.value);
        }
    }
}

TEST(GameplayConfig, RacerLayoutsExistForThreeFiveAndSevenRacers) {
    for (int count = 0; count <= 8; ++count) {
        const auto* layout = GameplayConfig::GetRoundInitialSpawnPointData(count);
        const bool expected = count == 3 || count == 5 || count == 7;
        ASSERT_EQ(layout != nullptr, expected) << count << " racers";
        if (layout) {
            EXPECT_EQ(layout->RacerCount, count);
        }
    }
    const auto& five = *GameplayConfig::GetRoundInitialSpawnPointData(5);
    EXPECT_FLOAT_EQ(five.RacerScale, 0.272f);
    EXPECT_FLOAT_EQ(five.RacerDistanceInfoSize.x, 223.6615f);
    EXPECT_FLOAT_EQ(five.RacerDistanceInfoPivot.y, 0.25f);
    EXPECT_FLOAT_EQ(GameplayConfig::GetRoundInitialSpawnPointData(3)->StartingBoxExtraHorizontalPosition,
                    1.22f);
}

}  // namespace

// The derby formulas: the carrot cost a horse pays for a mode at a multiplier, clamped into its carrot
// limit, and the multiplied reward list, where only gold grows.
#include <gtest/gtest.h>

#include <climits>

#include "data/config/derby/FormulaHelper.h"
#include "engine/core/Console.h"
#include "framework/log/ZLogger.h"

namespace {

// Covers the order of the calculation: look up the mode's consumption, multiply it, cut both
// limits to whole numbers, then clamp. Sprint at three times gives 40 * 3 = 120, which a limit of
// 0 to 110.9 brings down to 110.
TEST(FormulaHelperTest, TheCarrotCostIsTheMultipliedConsumptionClampedIntoTheTruncatedLimit) {
    // Sprint is listed twice so that the first match can be told from a later one: taking the last
    // entry would give 5 at one time, and adding them up would give 45, not the expected 40.
    const std::vector<HorseCarrotConsumeData> table = {
        {DerbyMode::Sprint, 40}, {DerbyMode::Stake, 70}, {DerbyMode::Sprint, 5}};
    struct Case {
        const char* name;
        DerbyMode mode;
        MinMaxComponent limit;
        int multiplier;
        int cost;
    } cases[] = {
        {"one time", DerbyMode::Sprint, {0, 100}, 1, 40},
        {"two times", DerbyMode::Sprint, {0, 100}, 2, 80},
        {"three times stops at the top", DerbyMode::Sprint, {0, 100}, 3, 100},
        {"the top is cut toward zero", DerbyMode::Sprint, {0, 110.9f}, 3, 110},
        {"the first entry of the mode counts", DerbyMode::Stake, {0, 500}, 2, 140},
        {"below the bottom gives the bottom", DerbyMode::Sprint, {50.7f, 100}, 1, 50},
        {"a mode the table lacks costs nothing", DerbyMode::Furlong, {0, 100}, 3, 0},
        {"a crossed limit gives its bottom", DerbyMode::Sprint, {60, 30}, 1, 60},
    };
    // In the crossed limit 60 to 30 a cost of 40 is both below the bottom and above the top, and
    // the bottom has to win.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormulaHelper::GetMultipliedHorseCarrotConsume(table, c.limit, c.mode, c.multiplier),
                  c.cost);
    }
}

TEST(FormulaHelperTest, OnlyGoldIsMultipliedIntoNewRecordsAndTheInputStaysAsItWas) {
    auto gold = std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, 100));
    auto energy = std::make_shared<EnergyRewardData>(EnergyType::Slot, 5);
    auto booster = std::make_shared<BoosterItemRewardData>(BoosterType::Firecrackers, 1);
    // The list shares its pointers with the three locals, so comparing pointers below tells a
    // newly made record from one that was passed through.
    const std::vector<RewardDataPtr> input = {gold, energy, booster};

    auto result = FormulaHelper::GetMultipliedDerbyRewardDataList(input, 3);
    ASSERT_EQ(result.size(), 3u);
    auto multiplied = std::dynamic_pointer_cast<CurrencyRewardData>(result[0]);
    ASSERT_TRUE(multiplied);
    EXPECT_NE(multiplied, gold);
    EXPECT_EQ(multiplied->CurrencyData, CurrencyData(CurrencyType::Gold, 300));
    EXPECT_EQ(result[1], energy);
    EXPECT_EQ(result[2], booster);
    // The reward given in belongs to the caller's configuration data, so multiplying it in place
    // would raise the prize again on each call.
    EXPECT_EQ(gold->CurrencyData.Value, 100);
    EXPECT_EQ(input[0], gold);

    // A prize near the 32-bit end stops there instead of turning negative.
    auto huge = std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, INT_MAX / 2 + 1));
    // INT_MAX / 2 + 1 is 1073741824, and three times that is 3221225472, above the 2147483647 an
    // int can hold, so the product has to be limited before it is stored.
    auto big = FormulaHelper::GetMultipliedDerbyRewardDataList({huge}, 3);
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyRewardData>(big[0])->CurrencyData.Value, INT_MAX);
}

}  // namespace

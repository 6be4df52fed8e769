// The stamina bars of the horse cards (Fill) and the racers (Hide).
#include <gtest/gtest.h>

#include "presentation/common/widgets/HorseStaminaInfoUI.h"

namespace {

TEST(HorseStaminaInfoUITest, TheBarCountFollowsTheStaminaBands) {
    struct Case {
        float stamina;
        int bars;
    };
    // The pairs 0.5/1 and 28/30 straddle steps where one more bar lights up, and 100/101 pin the
    // count at seven above 100.
    for (Case c : {Case{0, 0}, Case{0.5f, 0}, Case{1, 1}, Case{28, 2}, Case{30, 3}, Case{86, 7}, Case{100, 7},
                   Case{101, 7}}) {
        HorseStaminaInfoUI ui({c.stamina, HorseStaminaInfoUIType::Hide});
        ui.Show();
        EXPECT_EQ(ui.ActiveBarCount(), c.bars) << c.stamina;
        // Active bars must fill from index 0 without gaps: at 28, bars 0 and 1 are on and every
        // later one is off.
        for (int i = 0; i < HorseStaminaInfoUI::BarCount; ++i)
            EXPECT_EQ(ui.IsBarActive(i), i < c.bars) << c.stamina << " bar " << i;
    }
}

TEST(HorseStaminaInfoUITest, ARacerLosingStaminaHidesABarAndACardMakesItTransparent) {
    HorseStaminaInfoUI racer({30, HorseStaminaInfoUIType::Hide});
    racer.Show();
    EXPECT_TRUE(racer.IsReversed());
    EXPECT_TRUE(racer.IsBarActive(2));
    // Going from 30 to 28 crosses a step, so the count falls from three to two and the last lit
    // bar, index 2, goes off.
    racer.UpdateStamina(28);
    EXPECT_EQ(racer.ActiveBarCount(), 2);
    EXPECT_FALSE(racer.IsBarActive(2));
    EXPECT_EQ(racer.FrameColor(0), "#000000");
    EXPECT_EQ(racer.FillColor(6), racer.FillColor(0)) << "every fill takes the form colour";

    HorseStaminaInfoUI card({44, HorseStaminaInfoUIType::Fill});
    card.Show();
    EXPECT_FALSE(card.IsReversed());
    EXPECT_NE(card.FillColor(3), "#FFFFFF00");
    // One point, 44 to 43, costs the fourth bar, index 3. Its colour was checked as not
    // transparent beforehand, so the later check proves a change.
    card.UpdateStamina(43);
    card.HorseStatusUpdated();
    EXPECT_EQ(card.ActiveBarCount(), 3);
    EXPECT_EQ(card.FillColor(3), "#FFFFFF00");
    EXPECT_TRUE(card.IsBarActive(6)) << "a card keeps every bar on";
    EXPECT_EQ(card.FrameColor(6), "#6C5A4B");
}

}  // namespace

// The static constants: the derived reference bounds and the lists whose exact content the game relies on.
#include <gtest/gtest.h>

#include "data/config/Config.h"

namespace {

// Looks a difficulty up by walking the list of pairs and returns the first match. A difficulty
// that is not listed gives an empty list, so the size checks fail plainly.
const std::vector<std::string>& Appearance(Difficulty difficulty) {
    for (const auto& [d, horses] : Config::AIAppearanceConfig)
        if (d == difficulty)
            return horses;
    // Static because a reference to it is returned and must stay valid after the call.
    static const std::vector<std::string> none;
    return none;
}

TEST(ConfigTest, TheReferenceBoundsAreTheResolutionInWorldUnits) {
    EXPECT_EQ(Config::REF_RESOLUTION, engine::Vec2(1080, 1920));
    // One world unit is 100 pixels: 1080 becomes 10.8 and 1920 becomes 19.2.
    EXPECT_FLOAT_EQ(Config::REF_BOUNDS.x, Config::REF_RESOLUTION.x / 100);
    EXPECT_FLOAT_EQ(Config::REF_BOUNDS.y, Config::REF_RESOLUTION.y / 100);
    EXPECT_FLOAT_EQ(Config::REF_BOUNDS.x, 10.8f);
}

TEST(ConfigTest, TheHintListsNeverOfferTheRaceOrBoosterHints) {
    using H = TransitionHintAnimationType;
    // Vectors compare in order, so a reordered list fails here just as a missing hint does.
    EXPECT_EQ(Config::LobbyScenePossibleHintAnimationTypeList, (std::vector<H>{H::Stamina, H::Rewards}));
    EXPECT_EQ(Config::GameScenePossibleHintAnimationTypeList,
              (std::vector<H>{H::VerticalThunder, H::AngularBomb, H::Combo, H::VerticalArrow,
                              H::HorizontalArrow, H::TrophyPassView, H::BoosterRewardView}));
}

TEST(ConfigTest, TheComputerRacersHorsesByDifficulty) {
    ASSERT_EQ(Config::AIAppearanceConfig.size(), 5u);
    EXPECT_EQ(Appearance(Difficulty::VeryEasy).size(), 11u);
    // Equal in order as well as in content.
    EXPECT_EQ(Appearance(Difficulty::VeryEasy), Appearance(Difficulty::Easy));
    EXPECT_EQ(Appearance(Difficulty::Normal).size(), 12u);
    EXPECT_EQ(Appearance(Difficulty::Hard).size(), 8u);
    EXPECT_EQ(Appearance(Difficulty::VeryHard),
              (std::vector<std::string>{"id_horse_king", "id_horse_equinox", "id_horse_secretariat"}));
    // Asserted and not just expected, because the next check reads index 2.
    ASSERT_EQ(Config::AIDifficultyStatConfig.size(), 5u);
    // Fixes the position too: Normal is the third entry.
    EXPECT_EQ(Config::AIDifficultyStatConfig[2],
              std::make_pair(Difficulty::Normal, std::string("id_horse_trigger")));
}

TEST(ConfigTest, TheFixedNumbers) {
    EXPECT_EQ(Config::APP_RESET_QUIT_TIME_THRESHOLD, 30);
    EXPECT_EQ(Config::GAME_FAST_FORWARD_QUIT_TIME_THRESHOLD, 3);
    EXPECT_EQ(Config::HorseMatchMultiplierConstants, MinMaxComponent(1, 1.3f));
    EXPECT_EQ(Config::HorseDefaultPaceConstants, MinMaxComponent(6, 14));
    EXPECT_EQ(
        Config::BoosterOfferRandomConfig,
        (std::vector<std::pair<StarRank, int>>{
            {StarRank::Bronze, 3}, {StarRank::Silver, 3}, {StarRank::Gold, 3}, {StarRank::Diamond, 1}}));
    EXPECT_EQ(Config::BoosterDailyDealBundleTitleAssetMap.size(), 5u);
    // Compares the characters; a plain comparison of two C strings would compare their addresses.
    EXPECT_STREQ(Config::PREF_PLAYERID, "PlayerId");
}

}  // namespace

// The presentation's band lookups and the standing suffix.
#include <gtest/gtest.h>

#include "managers/presentation/PresentationConfig.h"

namespace {

// Each test runs a table of inputs and expected results through one static lookup of
// PresentationConfig, so no object or loaded data is needed, and most checks stream the failing
// input into their message because many rows share one test.
TEST(PresentationConfig, StaminaLightsTheBarsOfItsBand) {
    // A boundary belongs to the band above it: 14.99 still gives 1 bar and 15 gives 2. Stamina
    // below 0 gives no bars, and anything past 100 stays at 7.
    const std::pair<float, int> cases[] = {{0, 0},     {0.5f, 0}, {1, 1},     {14.99f, 1}, {15, 2},
                                           {43.9f, 3}, {44, 4},   {71.9f, 5}, {72, 6},     {85.9f, 6},
                                           {86, 7},    {100, 7},  {101, 7},   {250, 7},    {-3, 0}};
    for (const auto& [stamina, bars] : cases)
        EXPECT_EQ(PresentationConfig::GetHorseStaminaVisualBarCount(stamina), bars) << stamina;
}

TEST(PresentationConfig, StandingsGetTheirOrdinalSuffix) {
    // A lookup by the last digit alone would fail here, because 11 takes th although 1 takes st.
    const std::pair<int, const char*> cases[] = {{1, "st"}, {2, "nd"}, {3, "rd"},  {4, "th"},
                                                 {8, "th"}, {0, "th"}, {-1, "th"}, {11, "th"}};
    for (const auto& [standing, suffix] : cases)
        EXPECT_EQ(PresentationConfig::GetStandingSuffix(standing), suffix) << standing;
}

TEST(PresentationConfig, RatingsFallIntoTheirRarity) {
    const std::pair<int, Rarity> cases[] = {
        {0, Rarity::Common},
        {39, Rarity::Common},
        {40, Rarity::Rare},
        {59, Rarity::Rare},
        {60, Rarity::Epic},
        {69, Rarity::Epic},
        {70, Rarity::Legendary},
        {99, Rarity::Legendary},
        // The top of the scale and beyond is the rarest, not the commonest.
        {100, Rarity::Legendary},
        {140, Rarity::Legendary},
        {-5, Rarity::Common}};
    for (const auto& [rating, rarity] : cases)
        EXPECT_EQ(PresentationConfig::GetHorseRatingInfoRarity(rating), rarity) << rating;
}

TEST(PresentationConfig, EveryToolTipKindHasItsText) {
    // The line breaks are part of the compared text, so rewrapping it fails the test.
    EXPECT_EQ(PresentationConfig::GetInfoToolTipText(InfoToolTipType::Durability),
              "Affects the amount of carrots\nspent by races. The higher\nrequires less carrots.");
    for (InfoToolTipType type :
         {InfoToolTipType::Stamina, InfoToolTipType::Speed, InfoToolTipType::Acceleration})
        EXPECT_FALSE(PresentationConfig::GetInfoToolTipText(type).empty());
}

}  // namespace

#pragma once
// The small formulas of a derby in play: a horse's default pace and its two multipliers, each a straight
// line through two ranges (not clamped, so a value outside the input range lands outside the output
// range), and the booster-charge reward a standing earns for the next round.
#include <memory>

#include "data/config/MinMaxComponent.h"

class GameplayBoosterRewardData;
class GameplayRoundData;

struct GameplayHelper {
    // The distance a horse covers in its travel duration at that stamina.
    static float CalculateDefaultPace(float stamina, const MinMaxComponent& staminaConstants,
                                      const MinMaxComponent& defaultPaceConstants);
    static float CalculateHorseMatchMultiplier(float accelerationRating,
                                               const MinMaxComponent& matchMultiplierConstants,
                                               const MinMaxComponent& accelerationRatingConstants);
    static float CalculateHorsePaceMultiplier(float speedRating,
                                              const MinMaxComponent& paceMultiplierConstants,
                                              const MinMaxComponent& speedRatingConstants);
    // The round's reward for that standing (1 for the winner) when it is a booster charge; none when the
    // standing has no reward or its reward is of another kind.
    static std::shared_ptr<const GameplayBoosterRewardData> GetGameplayBoosterRewardData(
        int standing, const GameplayRoundData& roundData);

    // The line through (input min, output min) and (input max, output max), at value.
    static float MapLinear(float value, const MinMaxComponent& input, const MinMaxComponent& output);
};

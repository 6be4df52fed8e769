/*
 * Computes horse figures by sending each rating or stamina through one shared linear mapping, and
 * picks a booster reward out of a round's reward list by standing. The functions keep no state, so
 * they can be called in any order.
 */
#include "game/mode/session/GameplayHelper.h"

#include "data/config/reward/RewardData.h"
#include "game/mode/session/GameplayRoundData.h"

float GameplayHelper::MapLinear(float value, const MinMaxComponent& input, const MinMaxComponent& output) {
    // The input range must have different ends, because the slope divides by its width. With input
    // 0 to 100, output 1 to 2 and value 50, the slope is 0.01 and the result 0.5 + 1 = 1.5.
    const float slope = (output.Max - output.Min) / (input.Max - input.Min);
    return slope * value + (output.Min - input.Min * slope);
}

float GameplayHelper::CalculateDefaultPace(float stamina, const MinMaxComponent& staminaConstants,
                                           const MinMaxComponent& defaultPaceConstants) {
    return MapLinear(stamina, staminaConstants, defaultPaceConstants);
}

float GameplayHelper::CalculateHorseMatchMultiplier(float accelerationRating,
                                                    const MinMaxComponent& matchMultiplierConstants,
                                                    const MinMaxComponent& accelerationRatingConstants) {
    // The output range comes before the input range in this function's parameters, so the two are
    // swapped for MapLinear.
    return MapLinear(accelerationRating, accelerationRatingConstants, matchMultiplierConstants);
}

float GameplayHelper::CalculateHorsePaceMultiplier(float speedRating,
                                                   const MinMaxComponent& paceMultiplierConstants,
                                                   const MinMaxComponent& speedRatingConstants) {
    return MapLinear(speedRating, speedRatingConstants, paceMultiplierConstants);
}

std::shared_ptr<const GameplayBoosterRewardData> GameplayHelper::GetGameplayBoosterRewardData(
    int standing, const GameplayRoundData& roundData) {
    const auto& rewards = roundData.RewardDataList;
    if (standing < 1 || standing > static_cast<int>(rewards.size()))
        return nullptr;
    // Standings count from 1 and the list from 0, so standing 1 reads entry 0.
    const auto& reward = rewards[static_cast<std::size_t>(standing - 1)];
    if (!reward || reward->Type != RewardType::GameplayBooster)
        return nullptr;
    return std::dynamic_pointer_cast<const GameplayBoosterRewardData>(reward);
}

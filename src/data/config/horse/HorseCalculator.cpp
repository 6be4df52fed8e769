/*
 * Turns a horse's carrots into a form and works out the stamina lost along a stretch of a race.
 * The overloads taking conditions reduce them to a stamina number, the next one fetches the
 * configured bands, and the last searches those bands.
 */
#include "data/config/horse/HorseCalculator.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/horse/HorseConfigDataRepository.h"

HorseStatusType HorseCalculator::CalculateHorseStatus(float stamina) {
    const auto* repository = ConfigRepositoryContainer::Instance().HorseConfig();
    if (!repository)
        return HorseStatusType::VeryGood;
    // Loading puts an empty record in place of a missing one, so the pointer can be dereferenced.
    return CalculateHorseStatus(stamina, *repository->GetHorseStatusConfigData());
}

HorseStatusType HorseCalculator::CalculateHorseStatus(float stamina,
                                                      const HorseStatusConfigData& statusConfig) {
    // With Good from 50 to 80 and Normal from 20 to 50, a stamina of 50 is Good, since Normal
    // excludes its upper bound. Where bands overlap, the one listed first wins.
    for (const auto& [status, band] : statusConfig.HorseStatusCalculationConfig)
        if (band.Min <= stamina && stamina < band.Max)
            return status;
    return HorseStatusType::VeryGood;
}

HorseStatusType HorseCalculator::CalculateHorseStatus(
    const std::vector<HorseConditionData>& horseConditionDataList) {
    return CalculateHorseStatus(CalculateHorseStamina(horseConditionDataList));
}

HorseStatusType HorseCalculator::CalculateHorseStatus(const HorseConditionData& horseConditionData) {
    return CalculateHorseStatus(static_cast<float>(horseConditionData.Value));
}

float HorseCalculator::CalculateHorseStamina(const std::vector<HorseConditionData>& horseConditionDataList) {
    for (const auto& condition : horseConditionDataList)
        if (condition.Condition == HorseConditionType::Carrot)
            return static_cast<float>(condition.Value);
    return 0;
}

float HorseCalculator::CalculateHorseStaminaDecreaseOverDistance(float horseStaminaDecreaseOverTheRace,
                                                                 float totalRaceDistance,
                                                                 float lastMovedDistance,
                                                                 float horseDurabilityMultiplier) {
    // A cost of 10 over a distance of 1000, with 250 moved and a multiplier of 0.5, goes 2500,
    // 1250, 1.25. totalRaceDistance must not be zero.
    float result = horseStaminaDecreaseOverTheRace * lastMovedDistance;
    result = result * horseDurabilityMultiplier;
    return result / totalRaceDistance;
}

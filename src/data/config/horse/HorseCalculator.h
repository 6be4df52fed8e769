#pragma once
// Where a horse's stamina (its carrots) and its form are derived, and the stamina a race takes.
#include <vector>

#include "data/config/horse/HorseConditionData.h"
#include "data/config/horse/HorseEnums.h"
#include "data/config/horse/HorseStatusConfigData.h"

struct HorseCalculator {
    // The form of the first band of the loaded "HorseConfig" that holds the stamina (Min <= stamina <
    // Max, in band order); VeryGood when none does, or when no horse configuration is loaded.
    static HorseStatusType CalculateHorseStatus(float stamina);
    // The same with the given bands.
    static HorseStatusType CalculateHorseStatus(float stamina, const HorseStatusConfigData& statusConfig);
    // The form of the first Carrot condition's value.
    static HorseStatusType CalculateHorseStatus(
        const std::vector<HorseConditionData>& horseConditionDataList);
    static HorseStatusType CalculateHorseStatus(const HorseConditionData& horseConditionData);
    // The value of the first Carrot condition; 0 when the list has none.
    static float CalculateHorseStamina(const std::vector<HorseConditionData>& horseConditionDataList);
    // decreaseOverTheRace x lastMovedDistance x durabilityMultiplier / totalRaceDistance, in single
    // precision, left to right: over the whole race distance a horse loses its carrot cost.
    static float CalculateHorseStaminaDecreaseOverDistance(float horseStaminaDecreaseOverTheRace,
                                                           float totalRaceDistance, float lastMovedDistance,
                                                           float horseDurabilityMultiplier);
};

#pragma once
// The two multiplier formulas that the entry check, the play-level popup and the race share, so the
// carrot cost shown, the cost checked and the cost paid agree, and only gold grows with the multiplier.
#include <vector>

#include "data/config/MinMaxComponent.h"
#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/derby/DerbyEnums.h"
#include "data/config/reward/RewardData.h"

struct FormulaHelper {
    // multiplier x the mode's carrot consumption, clamped into the limit (each bound cut to an integer
    // toward zero). A table without the mode counts as a consumption of 0; a limit whose Min lies above
    // its Max gives Min. Both are logged.
    static int GetMultipliedHorseCarrotConsume(
        const std::vector<HorseCarrotConsumeData>& carrotConsumeDataList, const MinMaxComponent& valueLimit,
        DerbyMode derbyMode, int multiplier);

    // A new list in the input's order: each gold reward replaced by a new one of value x multiplier,
    // every other reward the very same record. The input is left as it is.
    static std::vector<RewardDataPtr> GetMultipliedDerbyRewardDataList(
        const std::vector<RewardDataPtr>& derbyRewardDataList, int multiplier);
};

#pragma once
// Lookups over the levels of the trophy road for the trophy views and the purchase popup.
#include <string>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/reward/RewardData.h"
#include "data/save/trophy/TrophyData.h"

struct TrophyHelper {
    // Whether the level is the first on the road whose first reward is of the same kind (for a booster
    // item: of the same booster, and only when that booster is not initialBoosterType, the booster the
    // gift gives). Marks the first appearance of a kind of reward on the road.
    static bool IsFirstRewardWithTheSameType(const TrophyLevelData& trophyLevelData,
                                             const std::vector<TrophyLevelDataPtr>& trophyLevelDataList,
                                             BoosterType initialBoosterType);
    // The first level whose rewards let the player buy that horse, or none.
    static TrophyLevelDataPtr GetTrophyHorsePurchaseLevelData(
        const std::vector<TrophyLevelDataPtr>& trophyLevelDataList, const std::string& horseId);
};

/*
 * Scans the road in list order and lets the first matching level decide. Levels that are null or
 * lack config data are passed over, so a partly filled list still gives an answer.
 */
#include "managers/trophy/TrophyHelper.h"

namespace {

// Only the front reward of a level counts here; a level without config or rewards gives null.
const RewardData* FirstReward(const TrophyLevelData& level) {
    if (!level.ConfigData || level.ConfigData->RewardDataList.empty())
        return nullptr;
    return level.ConfigData->RewardDataList.front().get();
}

// Null stands for both no reward and a reward of another kind, so callers need one test.
const BoosterItemRewardData* AsBoosterItem(const RewardData* reward) {
    return reward && reward->Type == RewardType::BoosterItem
               ? dynamic_cast<const BoosterItemRewardData*>(reward)
               : nullptr;
}

}  // namespace

bool TrophyHelper::IsFirstRewardWithTheSameType(const TrophyLevelData& trophyLevelData,
                                                const std::vector<TrophyLevelDataPtr>& trophyLevelDataList,
                                                BoosterType initialBoosterType) {
    const RewardData* reward = FirstReward(trophyLevelData);
    if (!reward)
        return false;
    const BoosterItemRewardData* booster = AsBoosterItem(reward);
    // The first match settles the result. If the front rewards are gold, gold, energy, the second
    // level gets false because the first matched before it, and the third gets true.
    for (const auto& level : trophyLevelDataList) {
        if (!level)
            continue;
        const RewardData* first = FirstReward(*level);
        if (!first)
            continue;
        if (booster) {
            // Boosters are compared by booster, not just by reward type, so a level with a
            // different booster does not end the search.
            const BoosterItemRewardData* other = AsBoosterItem(first);
            if (other && other->BoosterType == booster->BoosterType)
                return level->Id == trophyLevelData.Id && booster->BoosterType != initialBoosterType;
        } else if (first->Type == reward->Type) {
            return level->Id == trophyLevelData.Id;
        }
    }
    // Reached when no level in the list matches, for instance when the given level is not part of
    // it.
    return false;
}

TrophyLevelDataPtr TrophyHelper::GetTrophyHorsePurchaseLevelData(
    const std::vector<TrophyLevelDataPtr>& trophyLevelDataList, const std::string& horseId) {
    for (const auto& level : trophyLevelDataList) {
        if (!level || !level->ConfigData)
            continue;
        // All rewards of the level are searched, not just the front one.
        for (const auto& reward : level->ConfigData->RewardDataList) {
            const auto* purchase = reward && reward->Type == RewardType::HorsePurchase
                                       ? dynamic_cast<const HorsePurchaseRewardData*>(reward.get())
                                       : nullptr;
            if (purchase && purchase->HorseId == horseId)
                return level;
        }
    }
    return nullptr;
}

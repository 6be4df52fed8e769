#pragma once
// The trophy road: its levels in order, each with the trophies it takes beyond the previous one and what
// reaching it gives. The running totals are computed when the configuration loads.
#include <memory>
#include <string>
#include <vector>

#include "data/config/reward/RewardData.h"
#include "framework/data/ZJsonFwd.h"

class TrophyLevelConfigData {
public:
    TrophyLevelConfigData() = default;
    TrophyLevelConfigData(std::string id, int requiredTotalTrophyCount, int requiredTrophyCount,
                          std::vector<RewardDataPtr> rewardDataList)
        : Id(std::move(id)),
          RequiredTrophyCount(requiredTrophyCount),
          RewardDataList(std::move(rewardDataList)),
          RequiredTotalTrophyCount(requiredTotalTrophyCount) {}

    void SetRequiredTotalTrophyCount(int value) { RequiredTotalTrophyCount = value; }

    std::string Id;
    // The trophies this level takes beyond the previous one.
    int RequiredTrophyCount = 0;
    std::vector<RewardDataPtr> RewardDataList;
    // The trophies needed from the start of the road. Not in JSON.
    int RequiredTotalTrophyCount = 0;
};

using TrophyLevelConfigDataPtr = std::shared_ptr<TrophyLevelConfigData>;

class TrophyConfigData {
public:
    TrophyConfigData() = default;
    TrophyConfigData(int totalTrophyCount, std::vector<TrophyLevelConfigDataPtr> trophyLevelConfigDataList)
        : TrophyLevelConfigDataList(std::move(trophyLevelConfigDataList)),
          TotalTrophyCount(totalTrophyCount) {}

    void SetTotalTrophyCount(int value) { TotalTrophyCount = value; }
    // The first level of that id, or none.
    std::shared_ptr<const TrophyLevelConfigData> GetTrophyLevelConfigData(const std::string& id) const;

    std::vector<TrophyLevelConfigDataPtr> TrophyLevelConfigDataList;
    // The trophies of the whole road. Not in JSON.
    int TotalTrophyCount = 0;
};

void to_json(framework::Json& j, const TrophyLevelConfigData& level);
// Built through the constructor; the rewards are read with the reward family's converter.
void from_json(const framework::Json& j, TrophyLevelConfigData& level);
void to_json(framework::Json& j, const TrophyConfigData& road);
void from_json(const framework::Json& j, TrophyConfigData& road);

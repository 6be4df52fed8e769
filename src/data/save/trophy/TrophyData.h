#pragma once
// The player's trophy road: all trophies counted so far and how full each configured level is. Won
// trophies fill the levels in road order; a level that fills is claimed, and only the list of levels an
// increase completed says whose rewards to hand out.
#include <memory>
#include <string>
#include <vector>

#include "data/config/economy/TrophyConfigData.h"
#include "framework/data/ZJsonFwd.h"

class TrophyLevelData {
public:
    TrophyLevelData() = default;
    TrophyLevelData(std::string id, int trophyCount, bool isClaimed)
        : Id(std::move(id)), TrophyCount(trophyCount), IsClaimed(isClaimed) {}

    // The id of a configured trophy level.
    std::string Id;
    // 0 up to the level's RequiredTrophyCount.
    int TrophyCount = 0;
    // Full, and its rewards were handed out.
    bool IsClaimed = false;
    // Not saved; the configured level of the same id, none when the configuration lacks it.
    std::shared_ptr<const TrophyLevelConfigData> ConfigData;

    void SetTrophyCount(int value) { TrophyCount = value; }
    void SetIsClaimed(bool value) { IsClaimed = value; }
    void IncreaseTrophyCount(int n) { TrophyCount += n; }
    void DecreaseTrophyCount(int n) { TrophyCount -= n; }
    void InjectTrophyLevelConfigData(std::shared_ptr<const TrophyLevelConfigData> config) {
        ConfigData = std::move(config);
    }
};

using TrophyLevelDataPtr = std::shared_ptr<TrophyLevelData>;

class TrophyData {
public:
    TrophyData() = default;
    TrophyData(int totalTrophyCount, std::vector<TrophyLevelDataPtr> levels, bool forceUpdate)
        : TotalTrophyCount(totalTrophyCount),
          TrophyLevelDataList(std::move(levels)),
          ForceUpdate(forceUpdate) {}

    int TotalTrophyCount = 0;
    // In road order.
    std::vector<TrophyLevelDataPtr> TrophyLevelDataList;
    // Set by the upgrade of an old save: the record is to be rebuilt once from its total.
    bool ForceUpdate = false;

    void SetForceUpdate(bool value) { ForceUpdate = value; }

    // The first level not claimed; the last level when all are; none without levels.
    TrophyLevelDataPtr GetCurrentTrophyLevelData() const;
    // Adds n to the total and fills the levels in road order; answers the levels it completed. With no
    // level left to fill, nothing changes and the answer is empty. A level the configuration no longer
    // has cannot be filled and is passed over.
    std::vector<TrophyLevelDataPtr> IncreaseTrophy(int n);
    // Recounts the road for the total minus n (never below 0); no level counts as newly completed.
    void DecreaseTrophy(int n);
    // Recounts the road for a total of n; no level counts as newly completed.
    void UpdateTrophy(int n);

private:
    TrophyLevelDataPtr NextOpenLevel() const;
    void Reset();
};

using TrophyDataPtr = std::shared_ptr<TrophyData>;

void to_json(framework::Json& j, const TrophyLevelData& level);
void from_json(const framework::Json& j, TrophyLevelData& level);
void to_json(framework::Json& j, const TrophyData& trophy);
void from_json(const framework::Json& j, TrophyData& trophy);

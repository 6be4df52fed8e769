/*
 * Converts the trophy road between JSON and its records and finds a level by id. Writing leaves
 * out both running totals, because they follow from the levels' own counts and are computed again
 * when the repository loads the road.
 */
#include "data/config/economy/TrophyConfigData.h"

#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

using framework::Json;
using framework::ZJson;

std::shared_ptr<const TrophyLevelConfigData> TrophyConfigData::GetTrophyLevelConfigData(
    const std::string& id) const {
    // Ids are compared exactly, case included.
    for (const auto& level : TrophyLevelConfigDataList)
        if (level->Id == id)
            return level;
    return nullptr;
}

void to_json(Json& j, const TrophyLevelConfigData& level) {
    j = Json::object();
    j["Id"] = level.Id;
    j["RequiredTrophyCount"] = level.RequiredTrophyCount;
    j["RewardDataList"] = ConfigJson::WriteAll(level.RewardDataList);
}

void from_json(const Json& j, TrophyLevelConfigData& level) {
    ZJson::RequireObject(j, "TrophyLevelConfigData");
    std::vector<RewardDataPtr> rewards;
    JsonSubtypeHelper::RewardDataConverter().ReadList(j, "RewardDataList", rewards);
    // The whole level is replaced, so a member absent from the JSON becomes an empty id or 0
    // rather than keeping its old value. A total found here stands only until the load recomputes
    // it.
    level = TrophyLevelConfigData(ZJson::ReadOr(j, "Id", std::string()),
                                  ZJson::ReadOr(j, "RequiredTotalTrophyCount", 0),
                                  ZJson::ReadOr(j, "RequiredTrophyCount", 0), std::move(rewards));
}

void to_json(Json& j, const TrophyConfigData& road) {
    j = Json::object();
    j["TrophyLevelConfigDataList"] = ConfigJson::WriteAll(road.TrophyLevelConfigDataList);
}

void from_json(const Json& j, TrophyConfigData& road) {
    ZJson::RequireObject(j, "TrophyConfigData");
    std::vector<TrophyLevelConfigDataPtr> levels;
    ConfigJson::ReadRecords(j, "TrophyLevelConfigDataList", levels);
    road = TrophyConfigData(ZJson::ReadOr(j, "TotalTrophyCount", 0), std::move(levels));
}

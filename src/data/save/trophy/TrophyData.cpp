/*
 * Spreads won trophies over the levels of the road, and reads and writes the record as JSON. Gains
 * go to the first unclaimed level that has a configuration, and what it cannot hold runs on into
 * the next one. A lower or a given total is reached by emptying the road and filling it again on
 * the same path, so one set of filling rules serves them all. Levels must be linked to their
 * configuration before any filling: the requirement is read from there, and the JSON carries only
 * id, count and claim flag.
 */
#include "data/save/trophy/TrophyData.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

namespace {
constexpr const char* kNoMoreLevels = "No more trophy level data to increase.";
}

TrophyLevelDataPtr TrophyData::GetCurrentTrophyLevelData() const {
    for (const auto& level : TrophyLevelDataList)
        if (!level->IsClaimed)
            return level;
    return TrophyLevelDataList.empty() ? nullptr : TrophyLevelDataList.back();
}

TrophyLevelDataPtr TrophyData::NextOpenLevel() const {
    for (const auto& level : TrophyLevelDataList) {
        if (level->IsClaimed)
            continue;
        if (!level->ConfigData) {
            engine::Console::Warning("TrophyData: the trophy level \"" + level->Id +
                                     "\" is not configured and cannot be filled");
            continue;
        }
        return level;
    }
    return nullptr;
}

std::vector<TrophyLevelDataPtr> TrophyData::IncreaseTrophy(int n) {
    std::vector<TrophyLevelDataPtr> completed;
    auto level = NextOpenLevel();
    if (!level) {
        engine::Console::Log(kNoMoreLevels);
        return completed;
    }
    TotalTrophyCount += n;
    if (n <= 0)
        return completed;
    // With two empty levels needing 10 and 20, n = 15 fills and claims the first, leaves n = 5 and
    // puts 5 into the second.
    while (true) {
        // A count above the requirement (a damaged save) leaves no room rather than negative room.
        const int room = std::max(0, level->ConfigData->RequiredTrophyCount - level->TrophyCount);
        if (n < room) {
            level->TrophyCount += n;
            return completed;
        }
        level->TrophyCount = level->ConfigData->RequiredTrophyCount;
        level->IsClaimed = true;
        completed.push_back(level);
        n -= room;
        // An exact fit ends here, so the next level is not touched.
        if (n <= 0)
            return completed;
        level = NextOpenLevel();
        if (!level) {
            // The surplus past the last level stays in TotalTrophyCount although no level holds
            // it.
            engine::Console::Log(kNoMoreLevels);
            return completed;
        }
    }
}

void TrophyData::Reset() {
    // The configuration links stay in place, so the road can be refilled at once.
    for (const auto& level : TrophyLevelDataList) {
        level->TrophyCount = 0;
        level->IsClaimed = false;
    }
    TotalTrophyCount = 0;
}

void TrophyData::DecreaseTrophy(int n) {
    // Copied first because Reset sets the total to 0. With a total of 30, n = 12 refills the road
    // with 18, and n = 40 leaves it empty.
    const int total = TotalTrophyCount;
    Reset();
    if (total - n > 0)
        IncreaseTrophy(total - n);
}

void TrophyData::UpdateTrophy(int n) {
    Reset();
    IncreaseTrophy(n);
}

void to_json(Json& j, const TrophyLevelData& level) {
    j = Json::object();
    j["Id"] = level.Id;
    j["TrophyCount"] = level.TrophyCount;
    j["IsClaimed"] = level.IsClaimed;
}

void from_json(const Json& j, TrophyLevelData& level) {
    ZJson::RequireObject(j, "TrophyLevelData");
    // The fresh object has no ConfigData, so a level that was read must be linked before it can be
    // filled.
    level = TrophyLevelData(ZJson::ReadOr(j, "Id", std::optional<std::string>()).value_or(""),
                            ZJson::ReadOr(j, "TrophyCount", 0), ZJson::ReadOr(j, "IsClaimed", false));
}

void to_json(Json& j, const TrophyData& trophy) {
    j = Json::object();
    j["TotalTrophyCount"] = trophy.TotalTrophyCount;
    Json levels = Json::array();
    for (const auto& level : trophy.TrophyLevelDataList)
        levels.push_back(Json(*level));
    j["TrophyLevelDataList"] = std::move(levels);
    j["ForceUpdate"] = trophy.ForceUpdate;
}

void from_json(const Json& j, TrophyData& trophy) {
    ZJson::RequireObject(j, "TrophyData");
    std::vector<TrophyLevelDataPtr> levels;
    ZJson::Read(j, "TrophyLevelDataList", levels);
    // A level that reads as null could not be filled or shown.
    std::erase(levels, nullptr);
    trophy = TrophyData(ZJson::ReadOr(j, "TotalTrophyCount", 0), std::move(levels),
                        ZJson::ReadOr(j, "ForceUpdate", false));
}

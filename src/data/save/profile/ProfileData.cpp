/*
 * Implements the arithmetic, copying and JSON form of the profile records. Optional parts keep the
 * difference between absent and empty: an absent record, list or map is written as null and copied
 * as absent. Configuration links are neither written nor copied, so a record that was read or
 * copied must be linked again before it can use its configuration. Reading a whole profile builds
 * it through its constructor first and fills the remaining members afterwards.
 */
#include "data/save/profile/ProfileData.h"

#include <algorithm>

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

// Adds experience and turns it into levels. At level 3 with 80 experience and a requirement of
// 100, gaining 250 gives a sum of 330: three levels are added and 30 remains, so level 6 with 30.
void LevelData::IncreaseExperience(int n) {
    // Summed in 64 bits so that two large int values cannot overflow before the division.
    const long long sum = static_cast<long long>(Experience) + n;
    const int required = ConfigData ? ConfigData->RequiredExperienceToLevelUp : 0;
    // The check for a positive requirement also keeps the division and remainder below from
    // dividing by zero.
    if (required > 0 && sum >= required) {
        Level += static_cast<int>(sum / required);
        Experience = static_cast<int>(sum % required);
        return;
    }
    Experience = static_cast<int>(sum);
}

void StatData::DecreaseValue(int n) {
    // Stops at 0: a value of 3 decreased by 5 becomes 0, not -2.
    Value = std::max(Value - n, 0);
}

void StatData::UpdateValue(int value) {
    Value = std::max(value, 0);
}

// The copy gets its own nested records, so changing it leaves the original alone.
std::shared_ptr<GameSettingsData> GameSettingsData::Copy() const {
    return std::make_shared<GameSettingsData>(
        DerbyModeSettingsData ? DerbyModeSettingsData->Copy() : nullptr,
        FeatureSettingsData ? FeatureSettingsData->Copy() : nullptr,
        AvatarSetSettingsData ? AvatarSetSettingsData->Copy() : nullptr);
}

// The level, statistics and avatar are duplicated, not shared. The copied level has no ConfigData,
// so IncreaseExperience on it gains no levels until a rule is linked.
std::shared_ptr<ProfileData> ProfileData::Copy() const {
    std::optional<std::vector<StatDataPtr>> stats;
    if (StatDataList) {
        // Creates the list even when there is nothing to copy, so an empty list stays empty
        // instead of becoming absent.
        stats.emplace();
        for (const auto& stat : *StatDataList)
            stats->push_back(stat ? stat->Copy() : nullptr);
    }
    return std::make_shared<ProfileData>(Name, LevelData ? LevelData->Copy() : nullptr, std::move(stats),
                                         AvatarData ? AvatarData->Copy() : nullptr);
}

namespace {
template <class T>
Json Write(const std::shared_ptr<T>& record) {
    return record ? Json(*record) : Json(nullptr);
}

template <class K, class V>
Json WriteStateMap(const std::optional<std::vector<std::pair<K, V>>>& map) {
    if (!map)
        return nullptr;
    // States are written as numbers, so changing the numeric values of a state enum would change
    // the meaning of saved maps.
    return ZJson::WriteMap(*map, [](V state) { return ZJson::ByNumber(state); });
}

template <class K, class V>
void ReadMap(const Json& j, std::string_view name, std::optional<std::vector<std::pair<K, V>>>& out) {
    // Three cases: a missing member leaves the map as it was, null clears it, and any other value
    // replaces it.
    const Json* m = ZJson::Find(j, name);
    if (!m)
        return;
    if (m->is_null()) {
        out.reset();
        return;
    }
    try {
        out = ZJson::ReadMap<K, V>(*m);
    } catch (const std::exception& e) {
        // Puts the member's name in front of the message, so a bad entry can be traced to its map.
        ZJson::Fail("\"" + std::string(name) + "\": " + e.what());
    }
}
}  // namespace

void to_json(Json& j, const LevelData& level) {
    j = Json::object();
    j["Level"] = level.Level;
    j["Experience"] = level.Experience;
}

void from_json(const Json& j, LevelData& level) {
    ZJson::RequireObject(j, "LevelData");
    // Replaces the whole record, which also clears ConfigData; the level rule must be linked after
    // reading.
    level = LevelData(ZJson::ReadOr(j, "Level", 0), ZJson::ReadOr(j, "Experience", 0));
}

void to_json(Json& j, const StatData& stat) {
    j = Json::object();
    // Saved by name, so the text does not depend on the enum's numbers.
    j["Type"] = ZJson::ByName(stat.Type);
    j["Value"] = stat.Value;
}

void from_json(const Json& j, StatData& stat) {
    ZJson::RequireObject(j, "StatData");
    // A missing type falls back to the enum's zero value, RaceCount.
    stat = StatData(ZJson::ReadOr(j, "Type", StatType{}), ZJson::ReadOr(j, "Value", 0));
}

void to_json(Json& j, const DerbyModeSettingsData& settings) {
    j = Json::object();
    j["DerbyModeStateMap"] = WriteStateMap(settings.DerbyModeStateMap);
}

void from_json(const Json& j, DerbyModeSettingsData& settings) {
    ZJson::RequireObject(j, "DerbyModeSettingsData");
    ReadMap(j, "DerbyModeStateMap", settings.DerbyModeStateMap);
}

void to_json(Json& j, const FeatureSettingsData& settings) {
    j = Json::object();
    j["FeatureStateMap"] = WriteStateMap(settings.FeatureStateMap);
}

void from_json(const Json& j, FeatureSettingsData& settings) {
    ZJson::RequireObject(j, "FeatureSettingsData");
    ReadMap(j, "FeatureStateMap", settings.FeatureStateMap);
}

void to_json(Json& j, const AvatarSetSettingsData& settings) {
    j = Json::object();
    // The unlock flags are plain booleans, so they need no conversion to numbers as the enum
    // states do.
    j["AvatarSetUnlockStateDict"] = settings.AvatarSetUnlockStateDict
                                        ? ZJson::WriteMap(*settings.AvatarSetUnlockStateDict)
                                        : Json(nullptr);
}

void from_json(const Json& j, AvatarSetSettingsData& settings) {
    ZJson::RequireObject(j, "AvatarSetSettingsData");
    ReadMap(j, "AvatarSetUnlockStateDict", settings.AvatarSetUnlockStateDict);
}

void to_json(Json& j, const GameSettingsData& settings) {
    j = Json::object();
    j["DerbyModeSettingsData"] = Write(settings.DerbyModeSettingsData);
    j["FeatureSettingsData"] = Write(settings.FeatureSettingsData);
    j["AvatarSetSettingsData"] = Write(settings.AvatarSetSettingsData);
}

void from_json(const Json& j, GameSettingsData& settings) {
    ZJson::RequireObject(j, "GameSettingsData");
    ZJson::Read(j, "DerbyModeSettingsData", settings.DerbyModeSettingsData);
    ZJson::Read(j, "FeatureSettingsData", settings.FeatureSettingsData);
    ZJson::Read(j, "AvatarSetSettingsData", settings.AvatarSetSettingsData);
}

void to_json(Json& j, const AvatarData& avatar) {
    j = Json::object();
    j["AvatarId"] = avatar.AvatarId;
}

void from_json(const Json& j, AvatarData& avatar) {
    ZJson::RequireObject(j, "AvatarData");
    // Read as an optional so that null, like a missing id, ends as an empty string.
    avatar = AvatarData(ZJson::ReadOr(j, "AvatarId", std::optional<std::string>()).value_or(""));
}

void to_json(Json& j, const ProfileData& profile) {
    j = Json::object();
    j["Name"] = profile.Name;
    j["PlayerNameUpdateCount"] = profile.PlayerNameUpdateCount;
    j["LevelData"] = Write(profile.LevelData);
    // Null stands for no list at all, while a list without entries is written as an empty array.
    if (profile.StatDataList) {
        Json stats = Json::array();
        for (const auto& stat : *profile.StatDataList)
            stats.push_back(Write(stat));
        j["StatDataList"] = std::move(stats);
    } else {
        j["StatDataList"] = nullptr;
    }
    j["GameSettingsData"] = Write(profile.GameSettingsData);
    j["AvatarData"] = Write(profile.AvatarData);
}

void from_json(const Json& j, ProfileData& profile) {
    ZJson::RequireObject(j, "ProfileData");
    // The constructor arguments are collected in locals first, since the assignment below replaces
    // the whole profile.
    std::shared_ptr<LevelData> level;
    std::optional<std::vector<StatDataPtr>> stats;
    std::shared_ptr<AvatarData> avatar;
    ZJson::Read(j, "LevelData", level);
    ZJson::Read(j, "StatDataList", stats);
    ZJson::Read(j, "AvatarData", avatar);
    profile = ProfileData(ZJson::ReadOr(j, "Name", std::optional<std::string>()).value_or(""),
                          std::move(level), std::move(stats), std::move(avatar));
    // These two must be read after the assignment: the constructor sets the count to 0 and leaves
    // the game settings absent, so values read earlier would be lost.
    ZJson::Read(j, "PlayerNameUpdateCount", profile.PlayerNameUpdateCount);
    ZJson::Read(j, "GameSettingsData", profile.GameSettingsData);
    // A statistic that reads as null could not be looked up or counted.
    if (profile.StatDataList)
        std::erase(*profile.StatDataList, nullptr);
}

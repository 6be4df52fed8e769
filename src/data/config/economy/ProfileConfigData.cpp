/*
 * Converts the profile rules and the level and avatar set records nested in them to and from JSON.
 * Reading a profile also makes sure that it ends up with a level record.
 */
#include "data/config/economy/ProfileConfigData.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const LevelConfigData& level) {
    j = Json::object();
    j["RequiredExperienceToLevelUp"] = level.RequiredExperienceToLevelUp;
}

void from_json(const Json& j, LevelConfigData& level) {
    ZJson::RequireObject(j, "LevelConfigData");
    ZJson::Read(j, "RequiredExperienceToLevelUp", level.RequiredExperienceToLevelUp);
}

void to_json(Json& j, const AvatarSetConfigData& set) {
    j = Json::object();
    j["Id"] = set.Id;
    // The order matters and is kept, because the first id stands for the whole set.
    j["AvatarIdList"] = set.AvatarIdList;
}

void from_json(const Json& j, AvatarSetConfigData& set) {
    ZJson::RequireObject(j, "AvatarSetConfigData");
    ZJson::Read(j, "Id", set.Id);
    ZJson::Read(j, "AvatarIdList", set.AvatarIdList);
}

void to_json(Json& j, const ProfileConfigData& profile) {
    j = Json::object();
    j["PlayerNameUpdateLimit"] = profile.PlayerNameUpdateLimit;
    j["LevelConfigData"] = ConfigJson::Write(profile.LevelConfigData);
    j["AvatarSetConfigDataList"] = ConfigJson::WriteAll(profile.AvatarSetConfigDataList);
}

void from_json(const Json& j, ProfileConfigData& profile) {
    ZJson::RequireObject(j, "ProfileConfigData");
    ZJson::Read(j, "PlayerNameUpdateLimit", profile.PlayerNameUpdateLimit);
    ConfigJson::ReadRecord(j, "LevelConfigData", profile.LevelConfigData);
    // If the read leaves no level record, a default one takes its place, with a required
    // experience of 0. Readers of a profile loaded this way get a non-null pointer, but must still
    // allow for that 0, for instance before dividing by it.
    if (!profile.LevelConfigData)
        profile.LevelConfigData = std::make_shared<LevelConfigData>();
    ConfigJson::ReadRecords(j, "AvatarSetConfigDataList", profile.AvatarSetConfigDataList);
}

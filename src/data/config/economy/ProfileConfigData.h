#pragma once
// The profile rules: how often the name may change, the level step and the avatar sets.
#include <memory>
#include <string>
#include <vector>

#include "framework/data/ZJsonFwd.h"

class LevelConfigData {
public:
    // The experience every level-up needs, the same for each level.
    int RequiredExperienceToLevelUp = 0;
};

class AvatarSetConfigData {
public:
    std::string Id;
    // Ids of authored avatars; the first stands for the set where one picture is shown.
    std::vector<std::string> AvatarIdList;
};

using AvatarSetConfigDataPtr = std::shared_ptr<AvatarSetConfigData>;

class ProfileConfigData {
public:
    // How many times the player may change its name.
    int PlayerNameUpdateLimit = 0;
    std::shared_ptr<::LevelConfigData> LevelConfigData = std::make_shared<::LevelConfigData>();
    std::vector<AvatarSetConfigDataPtr> AvatarSetConfigDataList;
};

void to_json(framework::Json& j, const LevelConfigData& level);
void from_json(const framework::Json& j, LevelConfigData& level);
void to_json(framework::Json& j, const AvatarSetConfigData& set);
void from_json(const framework::Json& j, AvatarSetConfigData& set);
void to_json(framework::Json& j, const ProfileConfigData& profile);
void from_json(const framework::Json& j, ProfileConfigData& profile);

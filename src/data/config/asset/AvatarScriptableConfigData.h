#pragma once
// One authored avatar and its three pictures (sprite asset names).
#include <memory>
#include <string>

#include "framework/data/ZJsonFwd.h"

class AvatarScriptableConfigData {
public:
    std::string Id;
    std::string AvatarSprite;
    std::string AvatarFrameSprite;
    // Its background on the trophy road.
    std::string AvatarTrophyBgSprite;
};

using AvatarScriptableConfigDataPtr = std::shared_ptr<AvatarScriptableConfigData>;

void to_json(framework::Json& j, const AvatarScriptableConfigData& avatar);
void from_json(const framework::Json& j, AvatarScriptableConfigData& avatar);

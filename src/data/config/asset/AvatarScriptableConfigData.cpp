/*
 * Converts one authored avatar to and from JSON, with its Id and three sprite names as plain text.
 * Reading checks for an object first, then fills the fields of the given avatar in place.
 */
#include "data/config/asset/AvatarScriptableConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const AvatarScriptableConfigData& avatar) {
    j = Json::object();
    j["Id"] = avatar.Id;
    j["AvatarSprite"] = avatar.AvatarSprite;
    j["AvatarFrameSprite"] = avatar.AvatarFrameSprite;
    j["AvatarTrophyBgSprite"] = avatar.AvatarTrophyBgSprite;
}

void from_json(const Json& j, AvatarScriptableConfigData& avatar) {
    ZJson::RequireObject(j, "AvatarScriptableConfigData");
    ZJson::Read(j, "Id", avatar.Id);
    ZJson::Read(j, "AvatarSprite", avatar.AvatarSprite);
    ZJson::Read(j, "AvatarFrameSprite", avatar.AvatarFrameSprite);
    ZJson::Read(j, "AvatarTrophyBgSprite", avatar.AvatarTrophyBgSprite);
}

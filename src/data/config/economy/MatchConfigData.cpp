/*
 * Converts the board rule record to and from a JSON object with a single member.
 */
#include "data/config/economy/MatchConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const MatchConfigData& match) {
    j = Json::object();
    j["MinTileCountToBlast"] = match.MinTileCountToBlast;
}

void from_json(const Json& j, MatchConfigData& match) {
    ZJson::RequireObject(j, "MatchConfigData");
    ZJson::Read(j, "MinTileCountToBlast", match.MinTileCountToBlast);
}

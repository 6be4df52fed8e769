/*
 * Converts the list of opponent names to and from JSON, keeping its order and any duplicates.
 */
#include "data/config/economy/OpponentNameConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const OpponentNameConfigData& names) {
    j = Json::object();
    j["NameList"] = names.NameList;
}

void from_json(const Json& j, OpponentNameConfigData& names) {
    ZJson::RequireObject(j, "OpponentNameConfigData");
    ZJson::Read(j, "NameList", names.NameList);
}

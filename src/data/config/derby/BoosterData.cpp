/*
 * Converts a racer's booster to and from JSON; reading demands an object and touches just the kind
 * and the charge, leaving any ConfigData link as it was.
 */
#include "data/config/derby/BoosterData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const BoosterData& booster) {
    j = Json::object();
    j["BoosterType"] = ZJson::ByName(booster.BoosterType);
    j["CurrentProgress"] = booster.CurrentProgress;
}

void from_json(const Json& j, BoosterData& booster) {
    ZJson::RequireObject(j, "BoosterData");
    ZJson::Read(j, "BoosterType", booster.BoosterType);
    ZJson::Read(j, "CurrentProgress", booster.CurrentProgress);
}

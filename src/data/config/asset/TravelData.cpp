/*
 * Converts a distance and duration pair to and from JSON, and serves as the nested converter for
 * the travel object inside a horse record.
 */
#include "data/config/asset/TravelData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const TravelData& travel) {
    j = Json::object();
    j["TotalDistance"] = travel.TotalDistance;
    j["TotalDuration"] = travel.TotalDuration;
}

void from_json(const Json& j, TravelData& travel) {
    ZJson::RequireObject(j, "TravelData");
    ZJson::Read(j, "TotalDistance", travel.TotalDistance);
    ZJson::Read(j, "TotalDuration", travel.TotalDuration);
}

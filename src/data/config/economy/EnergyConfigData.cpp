/*
 * Converts a kind of energy and its nested refill rule to and from JSON. The outer pair of
 * functions relies on the inner pair for the "RefreshConfig" member.
 */
#include "data/config/economy/EnergyConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const EnergyRefreshConfigData& refresh) {
    j = Json::object();
    j["Duration"] = refresh.Duration;
    j["Value"] = refresh.Value;
}

void from_json(const Json& j, EnergyRefreshConfigData& refresh) {
    ZJson::RequireObject(j, "EnergyRefreshConfigData");
    ZJson::Read(j, "Duration", refresh.Duration);
    ZJson::Read(j, "Value", refresh.Value);
}

void to_json(Json& j, const EnergyConfigData& energy) {
    j = Json::object();
    j["Type"] = ZJson::ByName(energy.Type);
    j["InitialValue"] = energy.InitialValue;
    j["MaxValue"] = energy.MaxValue;
    // Goes through the refresh overload of to_json above, giving an object within the object.
    j["RefreshConfig"] = energy.RefreshConfig;
}

void from_json(const Json& j, EnergyConfigData& energy) {
    ZJson::RequireObject(j, "EnergyConfigData");
    ZJson::Read(j, "Type", energy.Type);
    ZJson::Read(j, "InitialValue", energy.InitialValue);
    ZJson::Read(j, "MaxValue", energy.MaxValue);
    // Numbers are taken as read: nothing here compares InitialValue with MaxValue or requires a
    // positive Duration.
    ZJson::Read(j, "RefreshConfig", energy.RefreshConfig);
}

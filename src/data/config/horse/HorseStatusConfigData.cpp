/*
 * Converts the stamina bands to and from JSON, keyed by form name. Their order matters, because
 * HorseCalculator takes the first band that fits.
 */
#include "data/config/horse/HorseStatusConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const HorseStatusConfigData& status) {
    j = Json::object();
    j["HorseStatusCalculationConfig"] = ZJson::WriteMap(
        status.HorseStatusCalculationConfig, [](const MinMaxComponent& band) { return Json(band); });
}

void from_json(const Json& j, HorseStatusConfigData& status) {
    ZJson::RequireObject(j, "HorseStatusConfigData");
    // An absent or null member leaves the bands as they were.
    if (const Json* bands = ZJson::Find(j, "HorseStatusCalculationConfig"); bands && !bands->is_null()) {
        try {
            status.HorseStatusCalculationConfig = ZJson::ReadMap<HorseStatusType, MinMaxComponent>(*bands);
        } catch (const std::exception& e) {
            // Puts the member's name in front of the original message.
            ZJson::Fail(std::string("\"HorseStatusCalculationConfig\": ") + e.what());
        }
    }
}

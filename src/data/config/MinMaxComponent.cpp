/*
 * Converts a range to and from its JSON object.
 */
#include "data/config/MinMaxComponent.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const MinMaxComponent& range) {
    j = Json::object();
    j["Min"] = range.Min;
    j["Max"] = range.Max;
}

void from_json(const Json& j, MinMaxComponent& range) {
    ZJson::RequireObject(j, "MinMaxComponent");
    // Read into locals first, so the target changes only after both reads return; Min above Max is
    // accepted.
    float min = 0, max = 0;
    ZJson::Read(j, "Min", min);
    ZJson::Read(j, "Max", max);
    range = MinMaxComponent(min, max);
}

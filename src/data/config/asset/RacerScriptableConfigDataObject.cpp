/*
 * Converts the racer motion record to and from JSON, handing the nested curve to KeyframeCurve's
 * own converters. A curve with keys out of order therefore fails the whole record, and since the
 * curve is read first, the step count and duration are then left untouched.
 */
#include "data/config/asset/RacerScriptableConfigDataObject.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const RacerScriptableConfigDataObject& racer) {
    j = Json::object();
    j["BlastTravelAnimationCurve"] = racer.BlastTravelAnimationCurve;
    j["BlastTravelAnimationCurveIntegrateStepCount"] = racer.BlastTravelAnimationCurveIntegrateStepCount;
    j["BlastTravelDuration"] = racer.BlastTravelDuration;
}

void from_json(const Json& j, RacerScriptableConfigDataObject& racer) {
    ZJson::RequireObject(j, "RacerScriptableConfigDataObject");
    ZJson::Read(j, "BlastTravelAnimationCurve", racer.BlastTravelAnimationCurve);
    ZJson::Read(j, "BlastTravelAnimationCurveIntegrateStepCount",
                racer.BlastTravelAnimationCurveIntegrateStepCount);
    ZJson::Read(j, "BlastTravelDuration", racer.BlastTravelDuration);
}

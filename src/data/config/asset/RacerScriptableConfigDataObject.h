#pragma once
// The motion of every racer, one record for the whole game.
#include <memory>

#include "data/config/asset/KeyframeCurve.h"
#include "framework/data/ZJsonFwd.h"

class RacerScriptableConfigDataObject {
public:
    // The shape, over 0 to 1, of the distance a racer covers for one blasted tile over that tile's travel
    // time.
    KeyframeCurve BlastTravelAnimationCurve;
    // The steps in which the race integrates that curve.
    int BlastTravelAnimationCurveIntegrateStepCount = 0;
    // Seconds the travel for one blasted tile lasts.
    float BlastTravelDuration = 0;
};

using RacerScriptableConfigDataObjectPtr = std::shared_ptr<RacerScriptableConfigDataObject>;

void to_json(framework::Json& j, const RacerScriptableConfigDataObject& racer);
void from_json(const framework::Json& j, RacerScriptableConfigDataObject& racer);

/*
 * Prepares one blast travel so that its curve and the area under it are ready before the first
 * step is played.
 */
#include "game/mode/session/RacerBlastTravelData.h"

#include "framework/core/ZExtensions.h"

RacerBlastTravelData::RacerBlastTravelData(
    std::shared_ptr<const RacerScriptableConfigDataObject> racerScriptableConfigData, float totalDistance,
    float totalDuration)
    : TravelData(totalDistance, totalDuration),
      RacerScriptableConfigData(std::move(racerScriptableConfigData)) {
    if (const RacerScriptableConfigDataObject* asset = RacerScriptableConfigData.get()) {
        // The bare pointer stays valid while this object lives, because its const member shares
        // ownership of the asset; a copy of the function must not outlive it.
        BlastTravelAnimationCurve = [asset](float t) { return asset->BlastTravelAnimationCurve.Evaluate(t); };
        TotalTravelDistanceOnCurve = framework::ZExtensions::IntegrateCurve(
            BlastTravelAnimationCurve, 0.0f, 1.0f, asset->BlastTravelAnimationCurveIntegrateStepCount);
    } else {
        BlastTravelAnimationCurve = [](float) { return 0.0f; };
    }
}

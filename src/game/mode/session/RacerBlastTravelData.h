#pragma once
// One blast travel pushing a racer: the distance it adds (the base's TotalDistance) over its duration
// (TotalDuration), spread in the shape of the racer motion curve. The area under the curve over 0 to 1 is
// worked out once, so the race can scale each step's share of the curve to the whole distance.
#include <functional>
#include <memory>

#include "data/config/asset/RacerScriptableConfigDataObject.h"
#include "data/config/asset/TravelData.h"

class RacerBlastTravelData final : public TravelData {
public:
    RacerBlastTravelData(std::shared_ptr<const RacerScriptableConfigDataObject> racerScriptableConfigData,
                         float totalDistance, float totalDuration);

    const std::shared_ptr<const RacerScriptableConfigDataObject> RacerScriptableConfigData;
    // Seconds played so far.
    float TotalElapsedTime = 0;
    // The trapezoid-rule area under the curve from 0 to 1, in the asset's step count.
    float TotalTravelDistanceOnCurve = 0;
    // The asset's curve at a normalised time from 0 to 1 (0 everywhere without an asset).
    std::function<float(float)> BlastTravelAnimationCurve;

    void SetTotalElapsedTime(float elapsedTime) { TotalElapsedTime = elapsedTime; }
};

using RacerBlastTravelDataPtr = std::shared_ptr<RacerBlastTravelData>;

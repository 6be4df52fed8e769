#pragma once
// A distance and the duration (seconds) over which it is covered: an authored horse's travel, a racing
// horse's travel and the base of a blast's travel.
#include "framework/data/ZJsonFwd.h"

class TravelData {
public:
    TravelData() = default;
    TravelData(float totalDistance, float totalDuration)
        : TotalDistance(totalDistance), TotalDuration(totalDuration) {}
    virtual ~TravelData() = default;

    void SetTotalDistance(float value) { TotalDistance = value; }
    void SetTotalDuration(float value) { TotalDuration = value; }

    float TotalDistance = 0;
    float TotalDuration = 0;
};

void to_json(framework::Json& j, const TravelData& travel);
void from_json(const framework::Json& j, TravelData& travel);

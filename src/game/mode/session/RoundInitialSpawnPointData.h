#pragma once
// Where the racers of a round stand on the track, for one racer count: the x of the starting line, the lane
// of box 1 and the spacing of the lanes below it, and how the race view sizes the racers and their
// off-screen distance indicators.
#include "engine/core/Math.h"

struct RoundInitialSpawnPointData {
    int RacerCount = 0;
    // World x of a racer at distance 0.
    float RacerInitialHorizontalSpawnPosition = 0;
    // World y of the lane of box 1; box b lies VerticalDistanceBetweenRacers x (b - 1) lower.
    float FirstRacerVerticalPosition = 0;
    float VerticalDistanceBetweenRacers = 0;
    float RacerScale = 0;
    engine::Vec2 RacerDistanceInfoSize;
    engine::Vec2 RacerDistanceInfoPivot;
    // Extra x of the starting gate in the race view.
    float StartingBoxExtraHorizontalPosition = 0;

    // World y of the lane of a starting box (1-based).
    float LaneVerticalPosition(int startingBoxPosition) const {
        return FirstRacerVerticalPosition -
               VerticalDistanceBetweenRacers * static_cast<float>(startingBoxPosition - 1);
    }
};

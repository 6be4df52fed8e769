/*
 * Shares the racer object with the code that supplied it, so the view reads the racer's current
 * distance and standing without a new update call. The standing last drawn is kept beside it,
 * which lets the view skip the marker while nothing has changed.
 */
#pragma once
// A racer's progress slider on the results: its share of the race distance and its standing marker.
#include <memory>

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/GameplayRacerData.h"

class GameEndRacerProgressInfoModelData : public framework::ZModelData {
public:
    GameEndRacerProgressInfoModelData(GameplayRacerDataPtr racerData, int raceDistance, int racerCount)
        : RacerData(std::move(racerData)), RaceDistance(raceDistance), RacerCount(racerCount) {}

    GameplayRacerDataPtr RacerData;
    int RaceDistance;
    // The standing last drawn; 0 until the first movement step.
    int PreviousStanding = 0;
    int RacerCount;

    // PreviousStanding is left alone. If the old and the new racer both stand at 2, the standing
    // step sees no change, so the view needs a Refresh to show the new racer's marker.
    void UpdateGameplayRacerData(GameplayRacerDataPtr racer) { RacerData = std::move(racer); }
    void UpdatePreviousStanding(int standing) { PreviousStanding = standing; }
};

class GameEndRacerProgressInfoModel : public framework::ZModel<GameEndRacerProgressInfoModelData> {
public:
    using ZModel::ZModel;
    const GameplayRacerDataPtr& RacerData() const { return Data->RacerData; }
    int RaceDistance() const { return Data->RaceDistance; }
    int PreviousStanding() const { return Data->PreviousStanding; }
    int RacerCount() const { return Data->RacerCount; }
    void UpdateGameplayRacerData(GameplayRacerDataPtr racer) {
        Data->UpdateGameplayRacerData(std::move(racer));
    }
    void UpdatePreviousStanding(int standing) { Data->UpdatePreviousStanding(standing); }
};

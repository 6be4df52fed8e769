#pragma once
// One racer's card of the line-up: the racer (shared with the derby), the size of the field and whether
// the card has arrived. The player's card has arrived from the start.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/GameplayRacerData.h"

class MatchmakingRacerModelData : public framework::ZModelData {
public:
    MatchmakingRacerModelData(GameplayRacerDataPtr gameplayRacerData, int totalRacerCount)
        : GameplayRacerData(std::move(gameplayRacerData)),
          TotalRacerCount(totalRacerCount),
          IsActive(GameplayRacerData && GameplayRacerData->RacerType == RacerType::Player) {}
    GameplayRacerDataPtr GameplayRacerData;
    int TotalRacerCount;
    bool IsActive;
};

class MatchmakingRacerModel : public framework::ZModel<MatchmakingRacerModelData> {
public:
    using ZModel::ZModel;
    const GameplayRacerDataPtr& GameplayRacerData() const { return Data->GameplayRacerData; }
    int TotalRacerCount() const { return Data->TotalRacerCount; }
    bool IsActive() const { return Data->IsActive; }
    void SetIsActive(bool isActive) { Data->IsActive = isActive; }
};

#pragma once
// The matchmaking line-up's record: the derby, whose current race gives the racers and whose state
// holder tells when matchmaking begins.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class GameplayMatchmakingModelData : public framework::ZModelData {
public:
    explicit GameplayMatchmakingModelData(NormalModeDataPtr normalModeData)
        : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameplayMatchmakingModel : public framework::ZModel<GameplayMatchmakingModelData> {
public:
    using ZModel::ZModel;
    GameplayNormalModeRaceDataPtr RaceData() const {
        return Data->NormalModeData ? Data->NormalModeData->CurrentRaceData() : nullptr;
    }
    std::shared_ptr<::GameStateData> GameStateData() const {
        return Data->NormalModeData ? Data->NormalModeData->StateData : nullptr;
    }
    EnvironmentType Environment() const;
};

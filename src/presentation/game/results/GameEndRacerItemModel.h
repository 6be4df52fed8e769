#pragma once
// A standing row of the results: row k shows standing k. It starts with the racer it was made with but
// shows only its rank and the coming marker until a racer finishes in its standing and fills it, once.
#include <memory>

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/GameplayRacerData.h"

class GameEndRacerItemModelData : public framework::ZModelData {
public:
    GameEndRacerItemModelData(int index, GameplayRacerDataPtr gameplayRacerData)
        : Index(index), GameplayRacerData(std::move(gameplayRacerData)) {}

    // 1-based.
    int Index;
    // None when the derby's first race had fewer racers than the row count.
    GameplayRacerDataPtr GameplayRacerData;
    bool IsUpdatedGameplayRacerData = false;

    void UpdateGameplayRacerData(GameplayRacerDataPtr racer) {
        GameplayRacerData = std::move(racer);
        IsUpdatedGameplayRacerData = true;
    }
};

class GameEndRacerItemModel : public framework::ZModel<GameEndRacerItemModelData> {
public:
    using ZModel::ZModel;
    int Index() const { return Data->Index; }
    int Standing() const { return Data->GameplayRacerData ? Data->GameplayRacerData->Standing : 0; }
    const GameplayRacerDataPtr& GameplayRacerData() const { return Data->GameplayRacerData; }
    bool IsUpdatedGameplayRacerData() const { return Data->IsUpdatedGameplayRacerData; }
    void UpdateGameplayRacerData(GameplayRacerDataPtr racer) {
        Data->UpdateGameplayRacerData(std::move(racer));
    }
};

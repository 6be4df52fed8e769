#pragma once
// The gameplay screen's record: the derby being played (shared, owned by the game mode).
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class GameplayModelData : public framework::ZModelData {
public:
    explicit GameplayModelData(NormalModeDataPtr normalModeData)
        : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameplayModel : public framework::ZModel<GameplayModelData> {
public:
    using ZModel::ZModel;
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
};

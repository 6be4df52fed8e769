#pragma once
// The model of a results page (the chart and the podium read the same): the derby being played.
#include <memory>

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class GameEndPageModelData : public framework::ZModelData {
public:
    explicit GameEndPageModelData(NormalModeDataPtr normalModeData)
        : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameEndPageModel : public framework::ZModel<GameEndPageModelData> {
public:
    using ZModel::ZModel;
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
};

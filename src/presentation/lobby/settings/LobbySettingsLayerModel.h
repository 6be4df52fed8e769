#pragma once
// The empty record of the lobby's settings layer.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class LobbySettingsLayerModelData : public framework::ZModelData {};

class LobbySettingsLayerModel : public framework::ZModel<LobbySettingsLayerModelData> {
public:
    using ZModel::ZModel;
};

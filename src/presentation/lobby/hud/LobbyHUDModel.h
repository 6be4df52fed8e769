#pragma once
// The empty records of the lobby's heads-up display and of the layer that holds it with the menu bar.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class LobbyHUDModelData : public framework::ZModelData {};

class LobbyHUDModel : public framework::ZModel<LobbyHUDModelData> {
public:
    using ZModel::ZModel;
};

class LobbyHUDContainerModelData : public framework::ZModelData {};

class LobbyHUDContainerModel : public framework::ZModel<LobbyHUDContainerModelData> {
public:
    using ZModel::ZModel;
};

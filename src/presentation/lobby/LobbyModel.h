#pragma once
// The empty record of the lobby's root screen.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class LobbyModelData : public framework::ZModelData {};

class LobbyModel : public framework::ZModel<LobbyModelData> {
public:
    using ZModel::ZModel;
};

#pragma once
// The empty record of the background layer, which the lobby and the game scene both show.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class BackgroundContainerModelData : public framework::ZModelData {};

class BackgroundContainerModel : public framework::ZModel<BackgroundContainerModelData> {
public:
    using ZModel::ZModel;
};

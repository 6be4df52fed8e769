#pragma once
// The end-of-derby heads-up display's models: empty records, the display reads the managers itself.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class GameHUDModelData : public framework::ZModelData {};
class GameHUDModel : public framework::ZModel<GameHUDModelData> {
public:
    using ZModel::ZModel;
};

class GameHUDContainerModelData : public framework::ZModelData {};
class GameHUDContainerModel : public framework::ZModel<GameHUDContainerModelData> {
public:
    using ZModel::ZModel;
};

#pragma once
// The empty records of the page host and of the background layer.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class MenuContainerModelData : public framework::ZModelData {};

class MenuContainerModel : public framework::ZModel<MenuContainerModelData> {
public:
    using ZModel::ZModel;
};

#pragma once
// The home page's empty record.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class HomeMenuModelData : public framework::ZModelData {};

class HomeMenuModel : public framework::ZModel<HomeMenuModelData> {
public:
    using ZModel::ZModel;
};

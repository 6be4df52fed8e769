/*
 * Pairs a data type that has no fields with a model that only inherits constructors.
 */
#pragma once
// The settings page's empty record.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class SettingsModelData : public framework::ZModelData {};

class SettingsModel : public framework::ZModel<SettingsModelData> {
public:
    using ZModel::ZModel;
};

#pragma once
// What a booster bundle's carousel page shows: the bundle, and whether its card casts a shadow (it does
// on the booster page and in the booster selection popup, where the card stands on the page's art; the
// store's own panel needs none).
#include <memory>

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class StoreBundleItemConfigData;

class StoreMenuBundleBoosterItemModelData : public framework::ZModelData {
public:
    StoreMenuBundleBoosterItemModelData(std::shared_ptr<const StoreBundleItemConfigData> configData,
                                        bool showShadow)
        : ConfigData(std::move(configData)), ShowShadow(showShadow) {}

    const std::shared_ptr<const StoreBundleItemConfigData> ConfigData;
    const bool ShowShadow;
};

class StoreMenuBundleBoosterItemModel : public framework::ZModel<StoreMenuBundleBoosterItemModelData> {
public:
    using ZModel::ZModel;
    const std::shared_ptr<const StoreBundleItemConfigData>& ConfigData() const { return Data->ConfigData; }
    bool ShowShadow() const { return Data->ShowShadow; }
};

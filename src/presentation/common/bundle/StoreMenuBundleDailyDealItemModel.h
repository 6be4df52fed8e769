#pragma once
// What a daily-deal bundle's carousel page shows: the deal slot of the store's bundle group, which the
// store marks bought; the page reads the mark when it is made and after each purchase of its bundle.
#include <memory>

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class StoreDailyDealBundleData;

class StoreMenuBundleDailyDealItemModelData : public framework::ZModelData {
public:
    explicit StoreMenuBundleDailyDealItemModelData(std::shared_ptr<StoreDailyDealBundleData> bundleData)
        : BundleData(std::move(bundleData)) {}

    const std::shared_ptr<StoreDailyDealBundleData> BundleData;
};

class StoreMenuBundleDailyDealItemModel : public framework::ZModel<StoreMenuBundleDailyDealItemModelData> {
public:
    using ZModel::ZModel;
    const std::shared_ptr<StoreDailyDealBundleData>& BundleData() const { return Data->BundleData; }
};

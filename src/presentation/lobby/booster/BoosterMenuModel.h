#pragma once
// The booster page's record: the store's booster bundles, which the page's carousel shows.
#include <memory>

#include "data/config/store/StoreGroupConfigData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class BoosterMenuModelData : public framework::ZModelData {
public:
    explicit BoosterMenuModelData(std::shared_ptr<const ::StoreBundleConfigData> storeBundleConfigData)
        : StoreBundleConfigData(std::move(storeBundleConfigData)) {}
    std::shared_ptr<const ::StoreBundleConfigData> StoreBundleConfigData;
};

class BoosterMenuModel : public framework::ZModel<BoosterMenuModelData> {
public:
    using ZModel::ZModel;
    const std::shared_ptr<const ::StoreBundleConfigData>& StoreBundleConfigData() const {
        return Data->StoreBundleConfigData;
    }
    // The bundles, none without a list.
    std::size_t BundleCount() const {
        return Data->StoreBundleConfigData ? Data->StoreBundleConfigData->StoreBundleItemConfigDataList.size()
                                           : 0;
    }
};

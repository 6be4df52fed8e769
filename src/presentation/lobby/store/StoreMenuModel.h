#pragma once
// The store page's record: the single-reward products, the saved horse daily-deal group, the saved
// booster daily-deal bundle group and the store's booster bundles. The groups are the store manager's
// own saved records, so a deal it marks purchased is what the cards see at their next redraw.
#include <memory>
#include <utility>

#include "data/config/store/StoreGroupConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/store/StoreData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class StoreMenuModelData : public framework::ZModelData {
public:
    using ProductList = std::vector<std::shared_ptr<const StoreProductConfigData>>;

    StoreMenuModelData(ProductList products, std::shared_ptr<::StoreDailyDealGroupData> dailyDeals,
                       std::shared_ptr<StoreDailyDealBundleGroupData> bundleDeals,
                       std::shared_ptr<const ::StoreBundleConfigData> bundles) {
        UpdateData(std::move(products), std::move(dailyDeals), std::move(bundleDeals), std::move(bundles));
    }
    void UpdateData(ProductList products, std::shared_ptr<::StoreDailyDealGroupData> dailyDeals,
                    std::shared_ptr<StoreDailyDealBundleGroupData> bundleDeals,
                    std::shared_ptr<const ::StoreBundleConfigData> bundles) {
        StoreProductConfigDataList = std::move(products);
        StoreDailyDealGroupData = std::move(dailyDeals);
        StoreBoosterDailyDealBundleGroupData = std::move(bundleDeals);
        StoreBundleConfigData = std::move(bundles);
    }

    ProductList StoreProductConfigDataList;
    std::shared_ptr<::StoreDailyDealGroupData> StoreDailyDealGroupData;
    std::shared_ptr<StoreDailyDealBundleGroupData> StoreBoosterDailyDealBundleGroupData;
    std::shared_ptr<const ::StoreBundleConfigData> StoreBundleConfigData;
};

class StoreMenuModel : public framework::ZModel<StoreMenuModelData> {
public:
    using ZModel::ZModel;
    const StoreMenuModelData& Record() const { return *Data; }
    StoreMenuModelData& Record() { return *Data; }
};

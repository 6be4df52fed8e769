#pragma once
// The collection "StoreConfig": every store item in one list, and the groups the store shows for a
// limited time, linked to their items when the collection loads. Its converter resolves the store item
// kinds by "StoreProductType" and the rewards by "Type".
#include <memory>
#include <string>
#include <vector>

#include "data/config/store/StoreGroupConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class StoreConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    std::vector<StoreItemConfigDataPtr> StoreItemConfigDataList;
    // Required: the collection does not load without it.
    std::shared_ptr<::StoreBoosterOfferGroupConfigData> StoreBoosterOfferGroupConfigData;
    std::vector<std::shared_ptr<StoreDailyDealGroupConfigData>> StoreDailyDealGroupConfigDataList;
    std::vector<std::shared_ptr<StoreDailyDealBundleGroupConfigData>>
        StoreBoosterDailyDealBundleGroupConfigDataList;
    // Required: the collection does not load without it.
    std::shared_ptr<StoreBundleConfigData> StoreBoosterBundleConfigData;
};

void to_json(framework::Json& j, const StoreConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, StoreConfigDataRepositoryCollection& c);

class StoreConfigDataRepository : public framework::ZRepositorySingle<StoreConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // The first item of that id, or none.
    std::shared_ptr<const StoreItemConfigData> GetStoreItemConfigData(const std::string& id) const;
    // A new list of the daily deals whose reward is of that kind, in list order.
    StoreDailyDealConfigDataList GetStoreItemConfigDataList(RewardType rewardType) const;
    // The first item of that id when it is of the kind asked for; none otherwise.
    std::shared_ptr<const StoreDailyDealConfigData> GetStoreDailyDealConfigData(const std::string& id) const;
    std::shared_ptr<const StoreProductConfigData> GetStoreProductConfigData(const std::string& id) const;
    std::shared_ptr<const StoreOfferConfigData> GetStoreOfferConfigData(const std::string& id) const;

    // New lists of the items of one kind, in list order.
    std::vector<std::shared_ptr<const StoreProductConfigData>> GetStoreProductConfigDataList() const;
    std::vector<std::shared_ptr<const StoreOfferConfigData>> GetStoreOfferConfigDataList() const;
    StoreDailyDealConfigDataList GetStoreDailyDealConfigDataList() const;
    StoreBundleItemConfigDataList GetStoreBundleConfigDataList() const;
    StoreBoosterOfferConfigDataList GetStoreBoosterOfferConfigDataList() const;
    StoreBoosterOfferConfigDataList GetStoreBoosterOfferGroupConfigDataList() const {
        return GetStoreBoosterOfferConfigDataList();
    }

    // The horse daily-deal groups (the collection's own list); the first group of that index, or none.
    const std::vector<std::shared_ptr<StoreDailyDealGroupConfigData>>& GetStoreDailyDealGroupConfigDataList()
        const;
    std::shared_ptr<StoreDailyDealGroupConfigData> GetStoreDailyDealGroupConfigData(int index) const;
    // The booster bundle groups (the collection's own list); the first group of that index, or none.
    const std::vector<std::shared_ptr<StoreDailyDealBundleGroupConfigData>>&
    GetStoreBoosterDailyDealBundleConfigDataList() const;
    std::shared_ptr<StoreDailyDealBundleGroupConfigData> GetStoreBoosterDailyDealBundleConfigData(
        int index) const;
    std::shared_ptr<StoreBoosterOfferGroupConfigData> GetStoreBoosterOfferGroupConfigData() const;
    std::shared_ptr<StoreBundleConfigData> GetStoreBoosterBundleConfigData() const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Links every group to the items its ids name, in id order (an id listed twice is linked twice).
    // An id naming no item, or an item of another kind, is logged and left out.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

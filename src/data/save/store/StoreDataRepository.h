#pragma once
// The saved collection "Store": the three timed groups on sale now (each none until a manager first
// stores one) and a purchase list kept for the format. Linked to the store configuration on load. A saved
// copy of another version is replaced by the packaged default: it holds timed groups only, which the
// managers build again.
#include <memory>
#include <string>
#include <vector>

#include "data/save/store/StoreData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class StoreDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    std::shared_ptr<::StoreDailyDealGroupData> StoreDailyDealGroupData;
    std::shared_ptr<StoreDailyDealBundleGroupData> StoreBoosterDailyDealBundleGroupData;
    std::shared_ptr<::StoreBoosterOfferGroupData> StoreBoosterOfferGroupData;
    // Kept for the format; nothing adds to it.
    std::vector<std::string> PurchasedStoreItemIdList;
};

void to_json(framework::Json& j, const StoreDataRepositoryCollection& c);
void from_json(const framework::Json& j, StoreDataRepositoryCollection& c);

class StoreDataRepository : public framework::ZRepositorySingle<StoreDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // The current group of each kind, or none.
    std::shared_ptr<StoreDailyDealGroupData> GetStoreDailyDealGroupData() const;
    std::shared_ptr<StoreDailyDealBundleGroupData> GetStoreBoosterDailyDealBundleData() const;
    std::shared_ptr<StoreBoosterOfferGroupData> GetStoreBoosterOfferGroupData() const;

    // Each replaces the current group of its kind and saves.
    void UpdateStoreDailyDealGroupData(std::shared_ptr<StoreDailyDealGroupData> group);
    void UpdateStoreBoosterDailyDealBundleData(std::shared_ptr<StoreDailyDealBundleGroupData> group);
    void UpdateStoreBoosterOfferGroupData(std::shared_ptr<StoreBoosterOfferGroupData> group);

    // Marks the first daily deal and the first bundle of that id as bought, then saves (also when
    // nothing matched).
    void SetStoreItemPurchased(const std::string& productId);

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    // Links each saved deal to its daily deal, the bundle group to its configuration group and each of
    // its bundles to the group's bundle item of that id. Nothing is saved here.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

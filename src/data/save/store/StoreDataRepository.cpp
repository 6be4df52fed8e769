/*
 * Holds what the store has on sale and saves it after each change made through its methods.
 * Managers replace a group whole, and purchases are marked on the items inside the groups. The
 * links from saved items to their configuration are not part of the JSON and are set in the inject
 * step, by product id or group index.
 */
#include "data/save/store/StoreDataRepository.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/json/ConfigJson.h"
#include "data/config/store/StoreConfigDataRepository.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const StoreDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["StoreDailyDealGroupData"] = ConfigJson::Write(c.StoreDailyDealGroupData);
    j["StoreBoosterDailyDealBundleGroupData"] = ConfigJson::Write(c.StoreBoosterDailyDealBundleGroupData);
    j["StoreBoosterOfferGroupData"] = ConfigJson::Write(c.StoreBoosterOfferGroupData);
    j["PurchasedStoreItemIdList"] = c.PurchasedStoreItemIdList;
}

void from_json(const Json& j, StoreDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecord(j, "StoreDailyDealGroupData", c.StoreDailyDealGroupData);
    ConfigJson::ReadRecord(j, "StoreBoosterDailyDealBundleGroupData", c.StoreBoosterDailyDealBundleGroupData);
    ConfigJson::ReadRecord(j, "StoreBoosterOfferGroupData", c.StoreBoosterOfferGroupData);
    // A missing or null list is passed over and leaves the collection's own list as it was.
    if (const Json* ids = ZJson::Find(j, "PurchasedStoreItemIdList"); ids && !ids->is_null())
        ZJson::Read(j, "PurchasedStoreItemIdList", c.PurchasedStoreItemIdList);
}

std::shared_ptr<StoreDailyDealGroupData> StoreDataRepository::GetStoreDailyDealGroupData() const {
    return DataCollection()->StoreDailyDealGroupData;
}

std::shared_ptr<StoreDailyDealBundleGroupData> StoreDataRepository::GetStoreBoosterDailyDealBundleData()
    const {
    return DataCollection()->StoreBoosterDailyDealBundleGroupData;
}

std::shared_ptr<StoreBoosterOfferGroupData> StoreDataRepository::GetStoreBoosterOfferGroupData() const {
    return DataCollection()->StoreBoosterOfferGroupData;
}

// Stores the caller's object itself, without a copy and without setting its configuration links.
// Passing null takes the group off sale, since readers then find none.
void StoreDataRepository::UpdateStoreDailyDealGroupData(std::shared_ptr<StoreDailyDealGroupData> group) {
    DataCollection()->StoreDailyDealGroupData = std::move(group);
    Save();
}

void StoreDataRepository::UpdateStoreBoosterDailyDealBundleData(
    std::shared_ptr<StoreDailyDealBundleGroupData> group) {
    DataCollection()->StoreBoosterDailyDealBundleGroupData = std::move(group);
    Save();
}

void StoreDataRepository::UpdateStoreBoosterOfferGroupData(
    std::shared_ptr<StoreBoosterOfferGroupData> group) {
    DataCollection()->StoreBoosterOfferGroupData = std::move(group);
    Save();
}

// Marks the first match in each group. Both groups are searched, because the break leaves only the
// inner loop, so an id on sale in both is marked twice. The save follows even when nothing
// matched.
void StoreDataRepository::SetStoreItemPurchased(const std::string& productId) {
    // The const covers the collection's pointers, not the items behind them, which is why the
    // flags can be set.
    const auto& c = *DataCollection();
    if (c.StoreDailyDealGroupData)
        for (const auto& deal : c.StoreDailyDealGroupData->StoreDailyDealItemDataList)
            if (deal->ProductId == productId) {
                deal->IsPurchased = true;
                break;
            }
    if (c.StoreBoosterDailyDealBundleGroupData)
        for (const auto& bundle : c.StoreBoosterDailyDealBundleGroupData->BundleDataList)
            if (bundle->ProductId == productId) {
                bundle->IsPurchased = true;
                break;
            }
    Save();
}

// Without a store configuration the links are set to null, so no link from before is left behind.
void StoreDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    const auto* config = ConfigRepositoryContainer::Instance().StoreConfig();
    if (collection->StoreDailyDealGroupData)
        for (const auto& deal : collection->StoreDailyDealGroupData->StoreDailyDealItemDataList)
            deal->Config = config ? config->GetStoreDailyDealConfigData(deal->ProductId) : nullptr;
    if (const auto& group = collection->StoreBoosterDailyDealBundleGroupData) {
        // Has to come before the loop, as the bundles are looked up within this group's
        // configuration and not in the whole store's.
        group->ConfigData = config ? config->GetStoreBoosterDailyDealBundleConfigData(group->Index) : nullptr;
        for (const auto& bundle : group->BundleDataList) {
            // Cleared first, so a bundle stays without a link when the group has no configuration
            // or lists no such product. If the configuration lists the product twice, the first
            // item is taken.
            bundle->ConfigData = nullptr;
            if (!group->ConfigData)
                continue;
            for (const auto& item : group->ConfigData->StoreBundleItemConfigDataList)
                if (item->ProductId == bundle->ProductId) {
                    bundle->ConfigData = item;
                    break;
                }
        }
    }
}

#pragma once
// What the store has on sale now: the horse daily-deal group, the booster bundle group and the booster
// offer, each with the moment it was built and the moment it ends, and which of its items the player has
// bought. The store and booster managers build each group field by field and replace it whole; the
// configuration links are made when the collection loads. Date-times are UTC instants, written with "Z".
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ZEnum.h"
#include "framework/data/UtcDateTime.h"
#include "framework/data/ZJsonFwd.h"

class StoreDailyDealConfigData;
class StoreDailyDealBundleGroupConfigData;
class StoreBundleItemConfigData;

enum class StoreTimedItemState { Active = 0, Expired = 1 };

template <>
struct framework::ZEnumTable<StoreTimedItemState> {
    static constexpr ZEnumEntry<StoreTimedItemState> entries[] = {{StoreTimedItemState::Active, "Active"},
                                                                  {StoreTimedItemState::Expired, "Expired"}};
};

// One deal of the horse daily-deal group.
class StoreDailyDealItemData {
public:
    // The daily deal's store item.
    std::string ProductId;
    bool IsPurchased = false;
    // Linked when the collection loads (not in JSON); none when ProductId names no daily deal.
    std::shared_ptr<const StoreDailyDealConfigData> Config;
};

// The horse daily-deal group on sale.
class StoreDailyDealGroupData {
public:
    // The Index of its configuration group.
    int Index = 0;
    // In the order the store built them.
    std::vector<std::shared_ptr<StoreDailyDealItemData>> StoreDailyDealItemDataList;
    // Written as its number.
    StoreTimedItemState State = StoreTimedItemState::Active;
    framework::UtcDateTime ActivationDate;
    framework::UtcDateTime ExpirationDate;

    // Seconds from now to ExpirationDate; negative once it has passed.
    double GetRemainingDuration() const;
};

// One bundle of the booster bundle group.
class StoreDailyDealBundleData {
public:
    // The bundle's store item.
    std::string ProductId;
    bool IsPurchased = false;
    // Linked when the collection loads (not in JSON); none when the configured group has no such bundle.
    std::shared_ptr<const StoreBundleItemConfigData> ConfigData;
};

// The booster bundle group on sale.
class StoreDailyDealBundleGroupData {
public:
    // The Index of its configuration group.
    int Index = 0;
    // Written by name.
    StoreTimedItemState State = StoreTimedItemState::Active;
    framework::UtcDateTime ActivationDate;
    framework::UtcDateTime ExpirationDate;
    std::vector<std::shared_ptr<StoreDailyDealBundleData>> BundleDataList;
    // Linked when the collection loads (not in JSON); none when Index names no configured group.
    std::shared_ptr<const StoreDailyDealBundleGroupConfigData> ConfigData;

    double GetRemainingDuration() const;
};

// The booster offer on show; its offer is looked up by id when needed.
class StoreBoosterOfferGroupData {
public:
    std::string ActiveBoosterOfferId;
    // Written as its number.
    StoreTimedItemState State = StoreTimedItemState::Active;
    framework::UtcDateTime ActivationDate;
    framework::UtcDateTime ExpirationDate;

    double GetRemainingDuration() const;
};

void to_json(framework::Json& j, const StoreDailyDealItemData& deal);
void from_json(const framework::Json& j, StoreDailyDealItemData& deal);
void to_json(framework::Json& j, const StoreDailyDealGroupData& group);
void from_json(const framework::Json& j, StoreDailyDealGroupData& group);
void to_json(framework::Json& j, const StoreDailyDealBundleData& bundle);
void from_json(const framework::Json& j, StoreDailyDealBundleData& bundle);
void to_json(framework::Json& j, const StoreDailyDealBundleGroupData& group);
void from_json(const framework::Json& j, StoreDailyDealBundleGroupData& group);
void to_json(framework::Json& j, const StoreBoosterOfferGroupData& group);
void from_json(const framework::Json& j, StoreBoosterOfferGroupData& group);

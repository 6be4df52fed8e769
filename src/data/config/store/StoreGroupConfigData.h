#pragma once
// The groups the store shows for a limited time, naming their items by ProductId: the rotating horse
// daily-deal groups, the rotating booster bundle groups, the booster offer group and the booster bundle.
// The lists marked linked are not in JSON: the store configuration fills them with the named items when
// it loads, leaving out ids that name no item of the group's kind.
#include <memory>
#include <string>
#include <vector>

#include "data/config/horse/HorseEnums.h"
#include "data/config/store/StoreItemConfigData.h"
#include "framework/data/ZJsonFwd.h"

using StoreDailyDealConfigDataList = std::vector<std::shared_ptr<const StoreDailyDealConfigData>>;
using StoreBundleItemConfigDataList = std::vector<std::shared_ptr<const StoreBundleItemConfigData>>;
using StoreBoosterOfferConfigDataList = std::vector<std::shared_ptr<const StoreBoosterOfferConfigData>>;

// One horse daily-deal group of the rotation.
class StoreDailyDealGroupConfigData {
public:
    // Its number in the store's rotation.
    int Index = 0;
    // Seconds on sale once activated.
    int ActiveDuration = 0;
    // Its daily deals, in display order.
    std::vector<std::string> StoreItemConfigIdList;
    // Written as numbers: the horse classes the store picks horse deals for.
    std::vector<HorseClass> StoreItemConfigHorseClassList;
    // Linked.
    ::StoreDailyDealConfigDataList StoreDailyDealConfigDataList;
    // Not in JSON: empty after loading; the store fills it with the horse deals it picks.
    ::StoreDailyDealConfigDataList StoreDailyDealHorseConfigDataList;
};

// One booster daily-deal bundle group of the rotation.
class StoreDailyDealBundleGroupConfigData {
public:
    int Index = 0;
    int ActiveDuration = 0;
    // Its bundle items.
    std::vector<std::string> StoreItemConfigIdList;
    // Linked.
    ::StoreBundleItemConfigDataList StoreBundleItemConfigDataList;
};

// The booster offers, one shown at a time: those of the normal phase, then those of the phase after the
// trophy road is complete.
class StoreBoosterOfferGroupConfigData {
public:
    int ActiveDuration = 0;
    std::vector<std::string> StoreItemConfigIdList;
    std::vector<std::string> StoreItemConfigIdListAfterTrophyTreeCompletes;
    // Linked: the offers of the two id lists, and both of them in that order (duplicates kept).
    ::StoreBoosterOfferConfigDataList StoreBoosterOfferConfigDataList;
    ::StoreBoosterOfferConfigDataList StoreBoosterOfferConfigDataListAfterTrophyTreeCompletes;
    ::StoreBoosterOfferConfigDataList AllStoreBoosterOfferConfigDataList;
};

// The booster bundle of the booster page and the booster selection popup.
class StoreBundleConfigData {
public:
    StoreBundleConfigData() = default;
    explicit StoreBundleConfigData(std::vector<std::string> storeBundleItemConfigIdList)
        : StoreBundleItemConfigIdList(std::move(storeBundleItemConfigIdList)) {}

    // Fixed by the constructor.
    std::vector<std::string> StoreBundleItemConfigIdList;
    // Linked.
    ::StoreBundleItemConfigDataList StoreBundleItemConfigDataList;
};

void to_json(framework::Json& j, const StoreDailyDealGroupConfigData& group);
void from_json(const framework::Json& j, StoreDailyDealGroupConfigData& group);
void to_json(framework::Json& j, const StoreDailyDealBundleGroupConfigData& group);
void from_json(const framework::Json& j, StoreDailyDealBundleGroupConfigData& group);
void to_json(framework::Json& j, const StoreBoosterOfferGroupConfigData& group);
void from_json(const framework::Json& j, StoreBoosterOfferGroupConfigData& group);
void to_json(framework::Json& j, const StoreBundleConfigData& bundle);
void from_json(const framework::Json& j, StoreBundleConfigData& bundle);

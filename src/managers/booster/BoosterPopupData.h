#pragma once
// The records of the three popups the booster manager asks for. The popups only read them.
#include <memory>
#include <utility>

#include "data/config/booster/BoosterConfigData.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreGroupConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/store/StoreData.h"
#include "framework/ui/ZPopupData.h"

// The choice of booster before a derby, with the booster bundle on sale beside it.
class BoosterSelectionPopupData final : public framework::ZPopupData {
public:
    BoosterSelectionPopupData(std::shared_ptr<const ::DerbyConfigData> derbyConfigData,
                              std::shared_ptr<const ::StoreBundleConfigData> storeBundleConfigData)
        : DerbyConfigData(std::move(derbyConfigData)),
          StoreBundleConfigData(std::move(storeBundleConfigData)) {}

    std::shared_ptr<const ::DerbyConfigData> DerbyConfigData;
    // None when the store has no booster bundle.
    std::shared_ptr<const ::StoreBundleConfigData> StoreBundleConfigData;
};

// The free boosters given to a player who has none left.
class BoosterGiftPopupData final : public framework::ZPopupData {
public:
    explicit BoosterGiftPopupData(std::shared_ptr<const ::BoosterGiftData> boosterGiftData)
        : BoosterGiftData(std::move(boosterGiftData)) {}

    // None when no gift is configured.
    std::shared_ptr<const ::BoosterGiftData> BoosterGiftData;
};

// The purchase of booster items: a booster product or the booster on offer.
class PurchaseBoosterPopupData final : public framework::ZPopupData {
public:
    PurchaseBoosterPopupData(std::shared_ptr<const ::StoreItemConfigData> storeItemConfigData,
                             std::shared_ptr<const ::StoreBoosterOfferGroupData> storeBoosterOfferGroupData,
                             std::shared_ptr<const ::BoosterItemRewardData> boosterItemRewardData,
                             std::shared_ptr<const ::BoosterConfigData> boosterConfigData)
        : StoreItemConfigData(std::move(storeItemConfigData)),
          StoreBoosterOfferGroupData(std::move(storeBoosterOfferGroupData)),
          BoosterItemRewardData(std::move(boosterItemRewardData)),
          BoosterConfigData(std::move(boosterConfigData)) {}

    std::shared_ptr<const ::StoreItemConfigData> StoreItemConfigData;
    // The saved offer period (its end date is what the popup counts down); none before the first offer.
    std::shared_ptr<const ::StoreBoosterOfferGroupData> StoreBoosterOfferGroupData;
    std::shared_ptr<const ::BoosterItemRewardData> BoosterItemRewardData;
    std::shared_ptr<const ::BoosterConfigData> BoosterConfigData;
};

#pragma once
// The records of the popups the store manager asks for. The popups only read them.
#include <memory>
#include <utility>

#include "data/config/store/StoreItemConfigData.h"
#include "framework/ui/ZPopupData.h"

// The confirmation of a purchase for gold.
class PurchaseItemPopupData final : public framework::ZPopupData {
public:
    explicit PurchaseItemPopupData(std::shared_ptr<const ::StoreItemConfigData> storeItemConfigData)
        : StoreItemConfigData(std::move(storeItemConfigData)) {}
    std::shared_ptr<const ::StoreItemConfigData> StoreItemConfigData;
};

// The confirmation of a booster bundle.
class PurchaseBoosterBundlePopupData final : public framework::ZPopupData {
public:
    explicit PurchaseBoosterBundlePopupData(
        std::shared_ptr<const ::StoreBundleItemConfigData> storeBundleItemConfigData)
        : StoreBundleItemConfigData(std::move(storeBundleItemConfigData)) {}
    std::shared_ptr<const ::StoreBundleItemConfigData> StoreBundleItemConfigData;
};

// The pack offered when the player lacks gold or slot energy.
class NotEnoughResourcePopupData final : public framework::ZPopupData {
public:
    explicit NotEnoughResourcePopupData(std::shared_ptr<const ::StoreItemConfigData> storeItemConfigData)
        : StoreItemConfigData(std::move(storeItemConfigData)) {}
    std::shared_ptr<const ::StoreItemConfigData> StoreItemConfigData;
};

// Shown while a purchase runs.
class ProcessingPurchasePopupData final : public framework::ZPopupData {};

// What was just bought.
class PurchaseSuccessPopupData final : public framework::ZPopupData {
public:
    explicit PurchaseSuccessPopupData(std::shared_ptr<const ::StoreItemConfigData> storeItemConfigData)
        : StoreItemConfigData(std::move(storeItemConfigData)) {}
    std::shared_ptr<const ::StoreItemConfigData> StoreItemConfigData;
};

class PurchaseFailedPopupData final : public framework::ZPopupData {};

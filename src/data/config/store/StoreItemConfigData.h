#pragma once
// The things the store sells, for gold or for free: products, offers, daily deals, bundle items and
// booster offers, each with its own reward or rewards. A family told apart by "StoreProductType" (written
// by name); the base cannot be built, so an item without a known kind fails the collection's load.
#include <memory>
#include <string>
#include <vector>

#include "data/config/economy/CurrencyData.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreEnums.h"
#include "framework/data/ZJsonFwd.h"

class StoreItemConfigData {
public:
    virtual ~StoreItemConfigData() = default;

    // Unique in the list: groups, booster records and the saved store state name items by it.
    std::string ProductId;
    // Written by name.
    ::StoreProductType StoreProductType = ::StoreProductType::Product;
    // Written by name.
    ::ProductPurchaseType ProductPurchaseType = ::ProductPurchaseType::VC;
    std::string Name;
    std::string Description;
    // The price the store shows and charges.
    CurrencyData PriceData;

    virtual void ToJson(framework::Json& j) const;

protected:
    StoreItemConfigData(std::string productId, ::StoreProductType storeProductType,
                        ::ProductPurchaseType productPurchaseType, std::string name, std::string description,
                        CurrencyData priceData);
};

using StoreItemConfigDataPtr = std::shared_ptr<StoreItemConfigData>;

// Each kind's constructor takes the base's members and fixes the kind, whatever storeProductType says.
class StoreProductConfigData final : public StoreItemConfigData {
public:
    StoreProductConfigData(std::string productId, ::StoreProductType storeProductType,
                           ::ProductPurchaseType productPurchaseType, std::string name,
                           std::string description, CurrencyData priceData);
    // Absent when the text has none.
    std::shared_ptr<const ::RewardData> RewardData;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<StoreProductConfigData> FromJson(const framework::Json& j);
};

class StoreOfferConfigData final : public StoreItemConfigData {
public:
    StoreOfferConfigData(std::string productId, ::StoreProductType storeProductType,
                         ::ProductPurchaseType productPurchaseType, std::string name, std::string description,
                         CurrencyData priceData);
    std::vector<RewardDataPtr> RewardDataList;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<StoreOfferConfigData> FromJson(const framework::Json& j);
};

class StoreDailyDealConfigData final : public StoreItemConfigData {
public:
    StoreDailyDealConfigData(std::string productId, ::StoreProductType storeProductType,
                             ::ProductPurchaseType productPurchaseType, std::string name,
                             std::string description, CurrencyData priceData);
    // Expected on every daily deal; lookups by reward kind pass over a deal without one.
    std::shared_ptr<const ::RewardData> RewardData;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<StoreDailyDealConfigData> FromJson(const framework::Json& j);
};

class StoreBundleItemConfigData final : public StoreItemConfigData {
public:
    StoreBundleItemConfigData(std::string productId, ::StoreProductType storeProductType,
                              ::ProductPurchaseType productPurchaseType, std::string name,
                              std::string description, CurrencyData priceData,
                              std::vector<RewardDataPtr> rewardDataList);
    // Fixed by the constructor.
    std::vector<RewardDataPtr> RewardDataList;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<StoreBundleItemConfigData> FromJson(const framework::Json& j);
};

class StoreBoosterOfferConfigData final : public StoreItemConfigData {
public:
    StoreBoosterOfferConfigData(std::string productId, ::StoreProductType storeProductType,
                                ::ProductPurchaseType productPurchaseType, std::string name,
                                std::string description, CurrencyData priceData);
    std::shared_ptr<const ::RewardData> RewardData;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<StoreBoosterOfferConfigData> FromJson(const framework::Json& j);
};

void to_json(framework::Json& j, const StoreItemConfigData& item);

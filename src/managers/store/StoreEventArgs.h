#pragma once
// What the store manager tells when a purchase for gold or a free item went through or failed, and when
// the store page should scroll to the section selling a kind of reward.
#include <string>
#include <utility>

#include "data/config/reward/RewardData.h"
#include "framework/core/ZExtensions.h"

// Why a purchase failed; the game reports only Other.
enum class StoreProductPurchaseFailReason { Other = 2 };

class StorePurchaseSuccessEventArgs : public framework::ZEventArgs {
public:
    explicit StorePurchaseSuccessEventArgs(std::string productId) : ProductId(std::move(productId)) {}
    const std::string ProductId;
};

class StorePurchaseFailedEventArgs : public framework::ZEventArgs {
public:
    StorePurchaseFailedEventArgs(std::string productId, StoreProductPurchaseFailReason reason)
        : ProductId(std::move(productId)), Reason(reason) {}
    const std::string ProductId;
    const StoreProductPurchaseFailReason Reason;
};

class StoreSnapToRewardRequestedEventArgs : public framework::ZEventArgs {
public:
    explicit StoreSnapToRewardRequestedEventArgs(::RewardType rewardType) : RewardType(rewardType) {}
    const ::RewardType RewardType;
};

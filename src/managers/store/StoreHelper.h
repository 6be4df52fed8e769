#pragma once
// The picture and the text the purchase popups show for a store reward.
#include <optional>
#include <string>

#include "data/config/reward/RewardData.h"

// A sprite by its asset name and the asset group that holds it; the group is empty for a horse's own
// picture, which its horse asset names.
struct StoreRewardSprite {
    std::string Name;
    std::string MainKey;
    bool operator==(const StoreRewardSprite&) const = default;
};

struct StoreHelper {
    static constexpr const char* REMOTE_COMMON = "Remote_Common";

    // None for a kind of reward the store does not picture, or a horse nobody authored.
    static std::optional<StoreRewardSprite> GetStoreItemRewardSprite(const RewardData& rewardData);
    // None for a kind of reward the store does not describe.
    static std::optional<std::string> GetStoreItemPurchaseInfoText(const RewardData& rewardData);
    // The store's gold picture for an amount: bigger piles for bigger amounts.
    static std::string GetStoreCurrencyItemSpriteName(int value);
};

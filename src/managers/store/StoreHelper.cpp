/*
 * Translates a reward into the picture and the caption of a purchase popup. Both lookups switch on
 * the reward's Type and then cast to the matching class, giving nothing when the two disagree.
 * Horses are resolved through the horse manager's asset list, while energy and gold get a numbered
 * picture chosen by amount.
 */
#include "managers/store/StoreHelper.h"

#include <fmt/format.h>

#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"

namespace {

// Null covers both a missing manager and an id that no asset carries; callers treat the two alike.
std::shared_ptr<const HorseScriptableConfigData> HorseAsset(const std::string& horseId) {
    auto* container = AppManagerContainer::Instance();
    HorseManager* horses = container ? container->Horse() : nullptr;
    if (!horses)
        return nullptr;
    for (const auto& horse : horses->HorseScriptableConfigDataList())
        if (horse && horse->Id == horseId)
            return horse;
    return nullptr;
}

}  // namespace

std::optional<StoreRewardSprite> StoreHelper::GetStoreItemRewardSprite(const RewardData& rewardData) {
    switch (rewardData.Type) {
        case RewardType::Horse: {
            const auto* horse = dynamic_cast<const HorseRewardData*>(&rewardData);
            auto asset = horse ? HorseAsset(horse->HorseId) : nullptr;
            if (!asset)
                return std::nullopt;
            return StoreRewardSprite{asset->HorseSpriteLarge, ""};
        }
        case RewardType::Energy: {
            const auto* energy = dynamic_cast<const EnergyRewardData*>(&rewardData);
            if (!energy)
                return std::nullopt;
            const int amount = energy->EnergyAmount;
            // The amount picks one of four pictures: up to 2, 3 to 4, 5 to 8, and 9 or more. An
            // amount of 6 fails the first test, passes the second and gets picture 3.
            const int n = amount >= 9 ? 4 : amount >= 5 ? 3 : amount >= 3 ? 2 : 1;
            return StoreRewardSprite{fmt::format("Image_Store_Popup_EnergyItem_{0}", n), REMOTE_COMMON};
        }
        case RewardType::Currency: {
            const auto* currency = dynamic_cast<const CurrencyRewardData*>(&rewardData);
            if (!currency)
                return std::nullopt;
            return StoreRewardSprite{GetStoreCurrencyItemSpriteName(currency->CurrencyData.Value),
                                     REMOTE_COMMON};
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> StoreHelper::GetStoreItemPurchaseInfoText(const RewardData& rewardData) {
    switch (rewardData.Type) {
        case RewardType::Horse: {
            const auto* horse = dynamic_cast<const HorseRewardData*>(&rewardData);
            auto asset = horse ? HorseAsset(horse->HorseId) : nullptr;
            // An unknown horse yields an empty text, not nullopt, so unlike the sprite lookup this
            // still reports the reward as one the store describes.
            return asset ? asset->DefaultName : std::string();
        }
        case RewardType::Energy: {
            const auto* energy = dynamic_cast<const EnergyRewardData*>(&rewardData);
            if (!energy)
                return std::nullopt;
            return fmt::format("{0} Energy", energy->EnergyAmount);
        }
        case RewardType::Currency: {
            const auto* currency = dynamic_cast<const CurrencyRewardData*>(&rewardData);
            if (!currency)
                return std::nullopt;
            return fmt::format("{0} Gold", currency->CurrencyData.Value);
        }
        default:
            return std::nullopt;
    }
}

std::string StoreHelper::GetStoreCurrencyItemSpriteName(int value) {
    // Each bound is the last amount of the lower step, so 16500 is the first to get picture 2. An
    // amount of 50000 is above 47999 but not above 89999 and gets picture 4. Zero and negative
    // amounts get picture 1.
    const int n = value > 179999  ? 6
                  : value > 89999 ? 5
                  : value > 47999 ? 4
                  : value > 32999 ? 3
                  : value > 16499 ? 2
                                  : 1;
    return fmt::format("Image_Store_CurrencyItem_{0}", n);
}

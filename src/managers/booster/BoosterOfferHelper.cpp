/*
 * Gathers the still-locked boosters named by the store's offer entries and picks one by weighted
 * chance. An entry is first turned into its booster reward and then into the player's item of that
 * kind; entries that fail either step drop out of the draw and of the all-unlocked check alike.
 * Nothing is remembered between calls, so the caller supplies the items, the offers and the
 * product offered last.
 */
#include "managers/booster/BoosterOfferHelper.h"

#include <algorithm>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "framework/core/ZExtensions.h"

using framework::ZExtensions;

namespace {

// A result of 0 keeps the booster out of the draw: that happens without configuration, without
// rank data or with an unlisted rank.
int WeightOf(const BoosterItemData& item) {
    if (!item.ConfigData || !item.ConfigData->RankConfigData)
        return 0;
    for (const auto& [rank, weight] : BoosterOfferHelper::BoosterOfferRandomConfig)
        if (rank == item.ConfigData->RankConfigData->Rank)
            return weight;
    return 0;
}

}  // namespace

const BoosterItemRewardData* BoosterOfferHelper::GetOfferReward(const StoreBoosterOfferConfigData& offer) {
    return dynamic_cast<const BoosterItemRewardData*>(offer.RewardData.get());
}

BoosterItemDataPtr BoosterOfferHelper::FindItem(const std::vector<BoosterItemDataPtr>& items,
                                                BoosterType boosterType) {
    for (const auto& item : items)
        if (item && item->BoosterType == boosterType)
            return item;
    return nullptr;
}

BoosterItemDataPtr BoosterOfferHelper::GetRandomOfferBoosterItem(const std::vector<BoosterItemDataPtr>& items,
                                                                 const OfferList& offers,
                                                                 const std::string& previousProductId) {
    if (items.empty())
        return nullptr;

    // A booster offered by two entries stands twice.
    std::vector<BoosterItemDataPtr> candidates;
    for (const auto& offer : offers) {
        const auto* reward = offer ? GetOfferReward(*offer) : nullptr;
        if (!reward)
            continue;
        auto item = FindItem(items, reward->BoosterType);
        if (item && !item->IsUnlocked)
            candidates.push_back(item);
    }

    // A lone candidate stays even if it was offered last. Only one entry is erased, so A, A, B
    // with A offered last becomes A, B.
    if (candidates.size() > 1) {
        for (const auto& offer : offers) {
            if (!offer || offer->ProductId != previousProductId)
                continue;
            if (const auto* reward = GetOfferReward(*offer)) {
                auto previous = FindItem(items, reward->BoosterType);
                auto at = std::find(candidates.begin(), candidates.end(), previous);
                if (previous && at != candidates.end())
                    candidates.erase(at);
            }
            break;
        }
    }

    // Each candidate fills as many slots as its weight: weights 3 and 1 give four slots, three of
    // them the first booster's. A weight must not be negative, since the cast would make it a huge
    // count.
    std::vector<BoosterType> pool;
    for (const auto& candidate : candidates)
        pool.insert(pool.end(), static_cast<std::size_t>(WeightOf(*candidate)), candidate->BoosterType);
    // Also empty when every remaining candidate has weight 0.
    if (pool.empty())
        return nullptr;
    return FindItem(items, ZExtensions::GetRandomItem(pool));
}

bool BoosterOfferHelper::IsAllBoosterItemOfferUnlocked(const std::vector<BoosterItemDataPtr>& items,
                                                       const OfferList& offers) {
    for (const auto& offer : offers) {
        const auto* reward = offer ? GetOfferReward(*offer) : nullptr;
        if (!reward)
            continue;
        auto item = FindItem(items, reward->BoosterType);
        if (item && !item->IsUnlocked)
            return false;
    }
    // Reached with an empty offer list or no items too.
    return true;
}

bool BoosterOfferHelper::IsBoosterInRank(BoosterType boosterType, StarRank rank) {
    auto* repository = ConfigRepositoryContainer::Instance().BoosterConfig();
    if (!repository)
        return false;
    for (const auto& config : repository->GetBoosterConfigDataArray())
        if (config && config->BoosterType == boosterType)
            return config->RankConfigData && config->RankConfigData->Rank == rank;
    return false;
}

#pragma once
// The draw of the booster on offer in the store and the checks around it. The offer only ever shows a
// booster the player has not unlocked yet; the cheaper star ranks come up three times as often as
// Diamond, and the booster offered last steps aside while there is another one to offer.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/GameTables.h"
#include "data/config/StarRank.h"
#include "data/config/store/StoreGroupConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"

struct BoosterOfferHelper {
    using OfferList = StoreBoosterOfferConfigDataList;

    // Entries per candidate in the draw, by star rank; a rank not listed gets none.
    static constexpr const auto& BoosterOfferRandomConfig = GameTables::BoosterOfferRandomConfig;

    // One locked booster of the offers, drawn with the weights above by the shared generator; the
    // booster of previousProductId is left out once when there is another candidate. None without
    // items or without a locked booster in the list.
    static BoosterItemDataPtr GetRandomOfferBoosterItem(const std::vector<BoosterItemDataPtr>& items,
                                                        const OfferList& offers,
                                                        const std::string& previousProductId);
    // False as soon as an offer's booster has an item that is still locked; offers of boosters the
    // player has no item of are passed over.
    static bool IsAllBoosterItemOfferUnlocked(const std::vector<BoosterItemDataPtr>& items,
                                              const OfferList& offers);
    // Whether the configured booster of that kind has that star rank; false when it is not configured.
    static bool IsBoosterInRank(BoosterType boosterType, StarRank rank);

    // The booster kind an offer gives; none when its reward is not a booster item.
    static const BoosterItemRewardData* GetOfferReward(const StoreBoosterOfferConfigData& offer);
    // The first item of that kind, or none.
    static BoosterItemDataPtr FindItem(const std::vector<BoosterItemDataPtr>& items, BoosterType boosterType);
};

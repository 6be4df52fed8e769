/*
 * Turns booster, bundle and reward records into plain display decisions, with no drawing and no
 * stored state. A card first gets its state from GetBoosterItemState and passes it to GetLook,
 * which derives the flags and texts from it. For bundles, BundleCardCells picks the card size, and
 * PlaceCardCells then uses that size to give each reward a cell.
 */
#include "presentation/lobby/booster/BoosterItemHelper.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "data/config/booster/BoosterConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "managers/booster/BoosterOfferHelper.h"

namespace {

// The cast of a null reward gives null, so empty entries count as no match.
bool RewardsBooster(const StoreBundleItemConfigData& bundle, BoosterType type) {
    return std::any_of(bundle.RewardDataList.begin(), bundle.RewardDataList.end(),
                       [type](const auto& reward) {
                           const auto* item = dynamic_cast<const BoosterItemRewardData*>(reward.get());
                           return item && item->Type == RewardType::BoosterItem && item->BoosterType == type;
                       });
}

// A booster without rank data counts as Bronze, which in GetLook means no add button and no pips.
StarRank RankOf(const BoosterItemData& booster) {
    return booster.ConfigData && booster.ConfigData->RankConfigData ? booster.ConfigData->RankConfigData->Rank
                                                                    : StarRank::Bronze;
}

int TierOf(const BoosterItemData& booster) {
    return booster.ConfigData && booster.ConfigData->RankConfigData ? booster.ConfigData->RankConfigData->Tier
                                                                    : 0;
}

}  // namespace

BoosterItemState BoosterItemHelper::GetBoosterItemState(const BoosterItemData& booster,
                                                        const BundleList& bundles, bool isInTrophyTree,
                                                        const BoosterItemData* activeBooster,
                                                        const BoosterItemData* offeredBooster) {
    // Ownership is settled first, so offers and bundles matter only for a locked booster. The
    // active booster is matched by type, the offered one below by id.
    if (booster.IsUnlocked)
        return activeBooster && activeBooster->BoosterType == booster.BoosterType ? BoosterItemState::Selected
                                                                                  : BoosterItemState::Normal;
    BoosterItemState state = BoosterItemState::Locked;
    if (offeredBooster && offeredBooster->Id == booster.Id)
        state = BoosterItemState::UnlockNow;
    const bool inBundle = std::any_of(bundles.begin(), bundles.end(), [&booster](const auto& bundle) {
        return bundle && RewardsBooster(*bundle, booster.BoosterType);
    });
    // The trophy road cancels only the bundle's claim: a locked booster on the road that is also
    // the offered one keeps UnlockNow from the step above.
    return inBundle && !isInTrophyTree ? BoosterItemState::UnlockNow : state;
}

BoosterItemLook BoosterItemHelper::GetLook(const BoosterItemData& booster, BoosterItemState state,
                                           bool allowShowSelectedState, int unlockTrophyCount,
                                           const StoreItemConfigData* playProduct) {
    BoosterItemLook look;
    const StarRank rank = RankOf(booster);
    look.countText = std::to_string(booster.Count);
    look.trophyText = fmt::format("<sprite=0> {0}", unlockTrophyCount);
    // For any other purchase type the price text stays empty.
    if (playProduct && playProduct->ProductPurchaseType == ProductPurchaseType::VC)
        look.priceText = fmt::format("<sprite=0>  {0} ", playProduct->PriceData.Value);
    // Pips belong to Diamond alone, and a negative tier is raised to 0.
    look.shownPips = rank == StarRank::Diamond ? std::max(0, TierOf(booster)) : 0;
    look.greyPips = state == BoosterItemState::Locked;

    look.selectButton = allowShowSelectedState && state != BoosterItemState::Selected && booster.IsUnlocked;
    // Where selection is shown, only the chosen card offers more boosters; where it is not, every
    // unlocked card above Bronze does.
    look.addButton = booster.IsUnlocked && rank != StarRank::Bronze &&
                     (!allowShowSelectedState || state == BoosterItemState::Selected);
    // The two play buttons exclude each other by count: at 0 only the gold one can show, above 0
    // only the plain one. With a count of 0 and no product, neither shows.
    look.playWithGoldButton = booster.Count == 0 && playProduct != nullptr;
    look.playButton = booster.Count > 0;

    look.unlockedContainer = state == BoosterItemState::Normal || state == BoosterItemState::Selected;
    look.selectedContainer = state == BoosterItemState::Selected;
    look.lockedContainer = state == BoosterItemState::Locked;
    look.unlockNowContainer = state == BoosterItemState::UnlockNow;

    look.countContainer = booster.Count > 0 && state != BoosterItemState::Locked;
    // A trophy count of 0 means there is no goal to show.
    look.unlockWithTrophyContainer =
        state != BoosterItemState::UnlockNow && unlockTrophyCount > 0 && !booster.IsUnlocked;
    return look;
}

std::string BoosterItemHelper::GetBoosterBundleLightColor(const std::string& productId) {
    static constexpr std::pair<const char*, const char*> kLights[] = {
        {"iap_booster_dailydeal_bundle_1", "Blue"},   {"iap_booster_dailydeal_bundle_2", "Green"},
        {"iap_booster_dailydeal_bundle_3", "Yellow"}, {"iap_booster_dailydeal_bundle_4", "Turquoise"},
        {"iap_booster_dailydeal_bundle_5", "Pink"},
    };
    for (const auto& [id, colour] : kLights)
        if (productId == id)
            return colour;
    return "Yellow";
}

std::string BoosterItemHelper::GetBundleName(const std::string& name) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Splits at each single blank. Doubled blanks give empty pieces, and an empty name gives one
    // empty piece, so there is always at least one.
    for (;;) {
        const std::size_t blank = name.find(' ', start);
        pieces.push_back(name.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    // The index of the piece followed by the line break: 3 pieces give 3 / 2 - 1 = 0, 4 give 1. A
    // single word gives -1, which matches no index and leaves one line; the cast to int is what
    // allows that negative value.
    const int breakAfter = static_cast<int>(pieces.size()) / 2 - 1;
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text += pieces[i];
        if (static_cast<int>(i) == breakAfter)
            text += '\n';
        else if (i + 1 < pieces.size())
            text += ' ';
    }
    text += '!';
    // Only ASCII is raised. Bytes from 0x80 up pass unchanged so that multi-byte UTF-8 letters
    // stay whole, and the unsigned parameter keeps toupper from getting a negative value.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
    return text;
}

bool BoosterItemHelper::IsDiamondBundle(const StoreBundleItemConfigData& bundle) {
    return std::any_of(bundle.RewardDataList.begin(), bundle.RewardDataList.end(), [](const auto& reward) {
        const auto* item = dynamic_cast<const BoosterItemRewardData*>(reward.get());
        return item && item->Type == RewardType::BoosterItem &&
               BoosterOfferHelper::IsBoosterInRank(item->BoosterType, StarRank::Diamond);
    });
}

// An empty bundle also gets the three-cell card.
int BoosterItemHelper::BundleCardCells(std::size_t rewardCount) {
    if (rewardCount < 4)
        return 3;
    if (rewardCount <= 5)
        return static_cast<int>(rewardCount);
    return 0;
}

std::vector<BundleCell> BoosterItemHelper::PlaceCardCells(const std::vector<RewardDataPtr>& rewards,
                                                          int cardCells) {
    // How many booster and large cells may be taken before gold and energy move on to the small
    // cells.
    const int largeAllowance = cardCells == 5 ? 3 : 2;
    int boosters = 0;
    int large = 0;
    int small = 0;
    std::vector<BundleCell> cells;
    cells.reserve(rewards.size());
    for (const auto& reward : rewards) {
        // A null reward is treated as a Feature, which takes no cell. It still adds an empty
        // entry, so the result has one entry per reward, in the same order.
        const RewardType type = reward ? reward->Type : RewardType::Feature;
        if (type == RewardType::BoosterItem && dynamic_cast<const BoosterItemRewardData*>(reward.get()))
            cells.push_back({BundleCellKind::Booster, boosters++});
        else if (type == RewardType::Currency || type == RewardType::Energy) {
            // Only rewards earlier in the list count here. On a five-cell card, booster, gold,
            // gold, energy gives Booster 0, Large 0, Large 1 and then, with 3 cells taken, Small
            // 0.
            if (cardCells < 4 || large + boosters < largeAllowance)
                cells.push_back({BundleCellKind::Large, large++});
            else
                cells.push_back({BundleCellKind::Small, small++});
        } else
            cells.push_back({});
    }
    return cells;
}

// Works like PlaceCardCells but without an allowance, as gold and energy have just one cell kind
// here; unplaced rewards again keep an empty entry.
std::vector<BundleCell> BoosterItemHelper::PlacePopupCells(const std::vector<RewardDataPtr>& rewards) {
    int boosters = 0;
    int normal = 0;
    std::vector<BundleCell> cells;
    cells.reserve(rewards.size());
    for (const auto& reward : rewards) {
        const RewardType type = reward ? reward->Type : RewardType::Feature;
        if (type == RewardType::BoosterItem && dynamic_cast<const BoosterItemRewardData*>(reward.get()))
            cells.push_back({BundleCellKind::Booster, boosters++});
        else if (type == RewardType::Currency || type == RewardType::Energy)
            cells.push_back({BundleCellKind::Small, normal++});
        else
            cells.push_back({});
    }
    return cells;
}

std::string BoosterItemHelper::BundlePriceText(int value) {
    return fmt::format("<sprite=0> {0} ", value);
}

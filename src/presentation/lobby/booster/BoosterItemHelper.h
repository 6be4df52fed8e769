#pragma once
// What a booster card and a booster bundle card show, decided from the records alone so the booster
// page, the store page and the popups that host these cards agree: the card's state, its buttons and
// containers, the light behind a bundle's label, the bundle's display name and which cell of a bundle
// card each reward fills.
#include <memory>
#include <string>
#include <vector>

#include "data/config/StarRank.h"
#include "data/config/reward/RewardData.h"

class BoosterItemData;
class StoreBundleItemConfigData;
class StoreItemConfigData;

enum class BoosterItemState { Normal = 0, Selected = 1, Locked = 2, UnlockNow = 3 };

// The buttons and containers of a booster card in a given state.
struct BoosterItemLook {
    bool selectButton = false;
    bool playButton = false;
    bool playWithGoldButton = false;
    bool addButton = false;
    bool unlockedContainer = false;
    bool selectedContainer = false;
    bool lockedContainer = false;
    bool unlockNowContainer = false;
    bool countContainer = false;
    bool unlockWithTrophyContainer = false;
    int shownPips = 0;       // Diamond tier pips shown
    bool greyPips = false;   // a locked card's pips are greyed
    std::string countText;   // the number owned
    std::string trophyText;  // the trophies that unlock it
    std::string priceText;   // the play product's gold price; empty when it is not sold for gold
};

// One reward's cell on a bundle card or in the bundle popup.
enum class BundleCellKind { None, Booster, Large, Small };
struct BundleCell {
    BundleCellKind Kind = BundleCellKind::None;
    int Index = 0;  // within the cells of its kind
};

struct BoosterItemHelper {
    using BundleList = std::vector<std::shared_ptr<const StoreBundleItemConfigData>>;

    // An unlocked booster is Selected when it is of the active booster's type (none on the booster page);
    // a locked one is UnlockNow while it is the offered booster, or when some bundle rewards its type and
    // the trophy road does not unlock it, else Locked.
    static BoosterItemState GetBoosterItemState(const BoosterItemData& booster, const BundleList& bundles,
                                                bool isInTrophyTree, const BoosterItemData* activeBooster,
                                                const BoosterItemData* offeredBooster);

    // The card's look. A booster without a play product has no play-with-gold button: there is
    // nothing it could sell.
    static BoosterItemLook GetLook(const BoosterItemData& booster, BoosterItemState state,
                                   bool allowShowSelectedState, int unlockTrophyCount,
                                   const StoreItemConfigData* playProduct);

    // "Blue", "Green", "Yellow", "Turquoise" or "Pink" by the daily-deal bundle's product id; "Yellow"
    // for any other.
    static std::string GetBoosterBundleLightColor(const std::string& productId);
    // The name in capitals with "!", broken over two lines in its middle: "Super Value Pack" gives
    // "SUPER\nVALUE PACK!".
    static std::string GetBundleName(const std::string& name);
    // A bundle that rewards a Diamond booster shows its pack picture instead of the plain label.
    static bool IsDiamondBundle(const StoreBundleItemConfigData& bundle);

    // The card for a bundle of that many rewards: 3 (up to three), 4 or 5; 0 (no card) above five.
    static int BundleCardCells(std::size_t rewardCount);
    // Where each reward goes on a card of `cardCells` (3, 4 or 5): boosters take the booster cells in
    // order; gold and energy take the large cells while fewer than 2 (five-cell card: 3) cells of the
    // large and booster kinds are taken, then the small ones (the three-cell card has only large
    // ones); any other reward takes none.
    static std::vector<BundleCell> PlaceCardCells(const std::vector<RewardDataPtr>& rewards, int cardCells);
    // The bundle popup: boosters in the booster cells, gold and energy in the small cells, in order.
    static std::vector<BundleCell> PlacePopupCells(const std::vector<RewardDataPtr>& rewards);

    // "<sprite=0> 250 " for a gold price: the coin, the number and a trailing blank.
    static std::string BundlePriceText(int value);
};

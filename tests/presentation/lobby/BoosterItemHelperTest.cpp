// What the booster cards and the bundle cards decide from their records: the card's state and the
// buttons and containers of each state, the bundle's label light and display name, and which cell each
// reward of a bundle takes on the three card sizes and in the bundle popup.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/booster/BoosterConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "presentation/lobby/booster/BoosterItemHelper.h"

namespace {

// Runs the static decisions of BoosterItemHelper on records built in memory, with no lobby or
// manager behind them. Small builders make one booster, bundle or reward apiece, and the tests
// hand these to the helper together with plain flags and pointers. Expected results stand in
// tables whose rows go through one loop, so a new rule is mostly a new row. A booster's rank and
// tier sit in its config while its stock and unlock flag sit in the record, which lets a row
// change one without the other.
std::shared_ptr<BoosterItemData> Booster(BoosterType type, StarRank rank, bool unlocked, int count,
                                         int tier = 0) {
    // The id comes from the number of the type, so two boosters of one type share an id whatever
    // their rank or stock. Effect, product ids and name are the same for all of them; the play
    // product that GetLook judges is passed to it separately.
    auto config = std::make_shared<BoosterConfigData>(
        type, std::make_shared<BoosterRankConfigData>(rank, tier), BoosterEffectType::Blast,
        "id_" + std::to_string(int(type)), "play", "add", "name", nullptr);
    return std::make_shared<BoosterItemData>(config->Id, type, count, unlocked, config);
}

// A caller chooses the rewards and the id, while the price stays at 900 gold. The list is taken by
// value and moved on, so a braced list in the call is enough.
std::shared_ptr<const StoreBundleItemConfigData> Bundle(std::vector<RewardDataPtr> rewards,
                                                        const std::string& id = "bundle") {
    return std::make_shared<StoreBundleItemConfigData>(id, StoreProductType::Bundle, ProductPurchaseType::VC,
                                                       "Pack", "", CurrencyData(CurrencyType::Gold, 900),
                                                       std::move(rewards));
}

RewardDataPtr Gold(int value) {
    return std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, value));
}
RewardDataPtr Energy(int value) {
    return std::make_shared<EnergyRewardData>(EnergyType::Slot, value);
}
RewardDataPtr Item(BoosterType type, int count = 1) {
    return std::make_shared<BoosterItemRewardData>(type, count);
}
// Neither gold, energy nor booster: the placement tests use it as a reward that must be passed
// over without shifting the cells of the rewards after it.
RewardDataPtr Horse() {
    return std::make_shared<HorseRewardData>("horse_1");
}

// For an unlocked booster the active one decides between Selected and Normal. For a locked one an
// offer wins outright; without an offer it needs both a bundle that holds it and a place off the
// trophy road to become UnlockNow, and otherwise stays Locked.
TEST(BoosterItemHelperTest, TheStateFollowsUnlockActiveOfferBundlesAndTheTrophyRoad) {
    const auto bomb = Booster(BoosterType::Bomb, StarRank::Silver, false, 0);
    const auto duck = Booster(BoosterType::Duck, StarRank::Bronze, true, 2);
    const auto other = Booster(BoosterType::TNT, StarRank::Gold, true, 0);
    // Gold stands before the bomb, so the search has to go past the first reward of a bundle to
    // find the booster.
    const BoosterItemHelper::BundleList withBomb{Bundle({Gold(100), Item(BoosterType::Bomb)})};
    // A list that is not empty but lacks the bomb: having bundles on sale is not enough, one of
    // them must contain this booster.
    const BoosterItemHelper::BundleList withoutBomb{Bundle({Item(BoosterType::Duck)})};
    struct Case {
        const char* what;
        std::shared_ptr<BoosterItemData> booster;
        BoosterItemHelper::BundleList bundles;
        bool onTrophyRoad;
        // Borrowed pointers, null for none. The shared pointers at the top of the test keep the
        // records alive while the table is used.
        const BoosterItemData* active;
        const BoosterItemData* offered;
        BoosterItemState state;
    };
    // Neighbouring rows change as little as possible. The bomb in its bundle goes from UnlockNow
    // to Locked when only the road flag turns true, and back to UnlockNow when only the offer is
    // added.
    const Case cases[] = {
        {"unlocked, no active (the page)", duck, withBomb, false, nullptr, nullptr, BoosterItemState::Normal},
        {"unlocked, of the active type", duck, withBomb, false, duck.get(), nullptr,
         BoosterItemState::Selected},
        {"unlocked, another active", duck, withBomb, false, other.get(), nullptr, BoosterItemState::Normal},
        {"locked, in no bundle", bomb, withoutBomb, false, nullptr, nullptr, BoosterItemState::Locked},
        {"locked, in a bundle, off the road", bomb, withBomb, false, nullptr, nullptr,
         BoosterItemState::UnlockNow},
        {"locked, in a bundle, on the road", bomb, withBomb, true, nullptr, nullptr,
         BoosterItemState::Locked},
        {"locked, on the road, offered", bomb, withBomb, true, nullptr, bomb.get(),
         BoosterItemState::UnlockNow},
        {"locked, in no bundle, offered", bomb, withoutBomb, true, nullptr, bomb.get(),
         BoosterItemState::UnlockNow},
        {"locked, another offered", bomb, withoutBomb, true, nullptr, other.get(), BoosterItemState::Locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BoosterItemHelper::GetBoosterItemState(*c.booster, c.bundles, c.onTrophyRoad, c.active,
                                                         c.offered),
                  c.state);
    }
}

// The stock picks the play button: one or more held gives the plain one, none held gives the gold
// one, provided there is a play product. The add button needs an unlocked booster above Bronze and
// gives way to the select button in the popup. The trophy container needs the Locked state and a
// trophy number above zero.
TEST(BoosterItemHelperTest, EachStateShowsItsButtonsAndContainers) {
    const StoreProductConfigData goldPlay("play", StoreProductType::Product, ProductPurchaseType::VC, "", "",
                                          CurrencyData(CurrencyType::Gold, 150));
    // Same product id as the gold one, but free: the gold button still appears while its price
    // text stays empty.
    const StoreProductConfigData freePlay("play", StoreProductType::Product, ProductPurchaseType::Free, "",
                                          "", CurrencyData(CurrencyType::Gold, 0));
    struct Case {
        const char* what;
        std::shared_ptr<BoosterItemData> booster;
        BoosterItemState state;
        bool allowSelected;
        int trophies;
        // Null means that there is no play product; the other rows point at the two local products
        // above, which outlive the table.
        const StoreItemConfigData* play;
        // Rows fill these six by position, in this order. A flag added or moved here shifts the
        // meaning of the values in all rows without a compile error, because they are all bools.
        bool select, playButton, playWithGold, add, count, trophy;
        std::string price;
    };
    // Take the popup rows with one Silver booster held: in Normal, select is true and add false;
    // in Selected the two swap, while play and count stay true. In the locked row with three held,
    // the play button still follows the stock although the count is hidden. Price strings are
    // compared to the last blank: two before the number and one after it.
    const Case cases[] = {
        {"page, Silver held", Booster(BoosterType::Bomb, StarRank::Silver, true, 2), BoosterItemState::Normal,
         false, 0, &goldPlay, false, true, false, true, true, false, "<sprite=0>  150 "},
        {"page, Bronze held: no add", Booster(BoosterType::Duck, StarRank::Bronze, true, 2),
         BoosterItemState::Normal, false, 0, &goldPlay, false, true, false, false, true, false,
         "<sprite=0>  150 "},
        {"page, none held: play with gold", Booster(BoosterType::Bomb, StarRank::Silver, true, 0),
         BoosterItemState::Normal, false, 0, &goldPlay, false, false, true, true, false, false,
         "<sprite=0>  150 "},
        {"none held, no play product: nothing to sell", Booster(BoosterType::Bomb, StarRank::Silver, true, 0),
         BoosterItemState::Normal, false, 0, nullptr, false, false, false, true, false, false, ""},
        {"free play product: no price", Booster(BoosterType::Bomb, StarRank::Silver, true, 0),
         BoosterItemState::Normal, false, 0, &freePlay, false, false, true, true, false, false, ""},
        {"popup, not selected: select, no add", Booster(BoosterType::Bomb, StarRank::Silver, true, 1),
         BoosterItemState::Normal, true, 0, &goldPlay, true, true, false, false, true, false,
         "<sprite=0>  150 "},
        {"popup, selected: add, no select", Booster(BoosterType::Bomb, StarRank::Silver, true, 1),
         BoosterItemState::Selected, true, 0, &goldPlay, false, true, false, true, true, false,
         "<sprite=0>  150 "},
        {"locked with stock: count hidden, trophies", Booster(BoosterType::Bomb, StarRank::Silver, false, 3),
         BoosterItemState::Locked, false, 40, &goldPlay, false, true, false, false, false, true,
         "<sprite=0>  150 "},
        {"unlock now: no trophies", Booster(BoosterType::Bomb, StarRank::Silver, false, 0),
         BoosterItemState::UnlockNow, false, 40, &goldPlay, false, false, true, false, false, false,
         "<sprite=0>  150 "},
        {"locked off the road: no trophies", Booster(BoosterType::Bomb, StarRank::Silver, false, 0),
         BoosterItemState::Locked, false, 0, &goldPlay, false, false, true, false, false, false,
         "<sprite=0>  150 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoosterItemLook look =
            BoosterItemHelper::GetLook(*c.booster, c.state, c.allowSelected, c.trophies, c.play);
        EXPECT_EQ(look.selectButton, c.select);
        EXPECT_EQ(look.playButton, c.playButton);
        EXPECT_EQ(look.playWithGoldButton, c.playWithGold);
        EXPECT_EQ(look.addButton, c.add);
        EXPECT_EQ(look.countContainer, c.count);
        EXPECT_EQ(look.unlockWithTrophyContainer, c.trophy);
        EXPECT_EQ(look.priceText, c.price);
        // The containers are worked out from the state instead of being columns. Unlocked, locked
        // and unlock-now exclude one another, while the selected container comes on top of the
        // unlocked one.
        EXPECT_EQ(look.unlockedContainer,
                  c.state == BoosterItemState::Normal || c.state == BoosterItemState::Selected);
        EXPECT_EQ(look.selectedContainer, c.state == BoosterItemState::Selected);
        EXPECT_EQ(look.lockedContainer, c.state == BoosterItemState::Locked);
        EXPECT_EQ(look.unlockNowContainer, c.state == BoosterItemState::UnlockNow);
    }
    // Tier 2 gives two pips, grey because the booster is locked. The trophy text has a single
    // blank before its number and none after it, unlike the price text.
    const BoosterItemLook locked =
        BoosterItemHelper::GetLook(*Booster(BoosterType::Kraken, StarRank::Diamond, false, 0, 2),
                                   BoosterItemState::Locked, false, 120, &goldPlay);
    EXPECT_EQ(locked.shownPips, 2);
    EXPECT_TRUE(locked.greyPips);
    EXPECT_EQ(locked.trophyText, "<sprite=0> 120");
    // The tier stays at 2 here, so the zero pips cannot come from a missing tier.
    EXPECT_EQ(BoosterItemHelper::GetLook(*Booster(BoosterType::Bomb, StarRank::Gold, true, 0, 2),
                                         BoosterItemState::Normal, false, 0, &goldPlay)
                  .shownPips,
              0)
        << "only Diamond boosters show tier pips";
}

// The rows fit a split at single blanks with half the parts, rounded down, on the first line. Five
// words give two and three; three words give one and two. A double blank counts as an empty part
// between two words, so "Two  Blanks" has three parts and its second line starts with a blank. One
// word leaves nothing for a first line, so there is no break.
TEST(BoosterItemHelperTest, TheBundleNameBreaksInItsMiddleInCapitalsWithAnExclamationMark) {
    const std::pair<const char*, const char*> cases[] = {
        {"Mega Pack", "MEGA\nPACK!"},
        {"Super Value Pack", "SUPER\nVALUE PACK!"},
        {"King of the Derby", "KING OF\nTHE DERBY!"},
        {"Jockey's Choice Five Word Pack", "JOCKEY'S CHOICE\nFIVE WORD PACK!"},
        {"Solo", "SOLO!"},
        {"Two  Blanks", "TWO\n BLANKS!"},
        {"", "!"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(BoosterItemHelper::GetBundleName(name), shown) << name;
}

// Five daily deal ids have a colour of their own. Yellow is the third deal's colour and also the
// fallback, which a sixth deal and a bundle outside the daily deals both get.
TEST(BoosterItemHelperTest, TheLabelLightFollowsTheDailyDealProductId) {
    const std::pair<const char*, const char*> cases[] = {
        {"iap_booster_dailydeal_bundle_1", "Blue"},   {"iap_booster_dailydeal_bundle_2", "Green"},
        {"iap_booster_dailydeal_bundle_3", "Yellow"}, {"iap_booster_dailydeal_bundle_4", "Turquoise"},
        {"iap_booster_dailydeal_bundle_5", "Pink"},   {"iap_booster_bundle_1", "Yellow"},
        {"iap_booster_dailydeal_bundle_6", "Yellow"}, {"", "Yellow"},
    };
    for (const auto& [id, colour] : cases)
        EXPECT_EQ(BoosterItemHelper::GetBoosterBundleLightColor(id), colour) << id;
}

// An index counts within its own kind, from zero, in the order of the rewards. Boosters go to
// booster cells on all three cards; whether gold and energy get a large or a small cell depends on
// the card and on where they stand in the list.
TEST(BoosterItemHelperTest, RewardsTakeTheirCellsByKindAndCardSize) {
    using K = BundleCellKind;
    struct Case {
        const char* what;
        std::vector<RewardDataPtr> rewards;
        // Given apart from the rewards, so the same four rewards can be tried on the four-cell and
        // on the five-cell card.
        int card;
        std::vector<BundleCell> cells;
    };
    // The rows fit a limit by position: on four cells the first two places are large, on five the
    // first three. Gold, booster, energy, booster puts the energy third, so it is Small 0 on four
    // cells and Large 1 on five. Free large cells do not matter: on four cells only one was taken
    // before that energy went small. The three-cell card reports its normal cells as Large.
    const Case cases[] = {
        {"three boosters on the three-cell card",
         {Item(BoosterType::Bomb), Item(BoosterType::Duck), Item(BoosterType::TNT)},
         3,
         {{K::Booster, 0}, {K::Booster, 1}, {K::Booster, 2}}},
        {"gold and energy on the three-cell card take its normal cells",
         {Gold(100), Item(BoosterType::Bomb), Energy(5)},
         3,
         {{K::Large, 0}, {K::Booster, 0}, {K::Large, 1}}},
        {"four cells: energy and gold first take the large cells",
         {Energy(5), Gold(100), Item(BoosterType::Bomb), Item(BoosterType::Duck)},
         4,
         {{K::Large, 0}, {K::Large, 1}, {K::Booster, 0}, {K::Booster, 1}}},
        {"four cells: gold, booster, energy, booster",
         {Gold(100), Item(BoosterType::Bomb), Energy(5), Item(BoosterType::Duck)},
         4,
         {{K::Large, 0}, {K::Booster, 0}, {K::Small, 0}, {K::Booster, 1}}},
        {"five cells: the same rewards keep the energy large",
         {Gold(100), Item(BoosterType::Bomb), Energy(5), Item(BoosterType::Duck)},
         5,
         {{K::Large, 0}, {K::Booster, 0}, {K::Large, 1}, {K::Booster, 1}}},
        {"five cells: booster, booster, gold, energy, gold",
         {Item(BoosterType::Bomb), Item(BoosterType::Duck), Gold(100), Energy(5), Gold(50)},
         5,
         {{K::Booster, 0}, {K::Booster, 1}, {K::Large, 0}, {K::Small, 0}, {K::Small, 1}}},
        {"a reward of another kind takes no cell",
         {Horse(), Gold(100), Item(BoosterType::Bomb)},
         3,
         {{K::None, 0}, {K::Large, 0}, {K::Booster, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto cells = BoosterItemHelper::PlaceCardCells(c.rewards, c.card);
        // The loop below indexes both lists, so a wrong length has to end the test here. It also
        // means that a skipped reward still needs its own entry in the result.
        ASSERT_EQ(cells.size(), c.cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].Kind, c.cells[i].Kind) << i;
            // A reward without a cell has no meaningful index; the 0 in the table only fills the
            // field.
            if (c.cells[i].Kind != K::None) {
                EXPECT_EQ(cells[i].Index, c.cells[i].Index) << i;
            }
        }
    }
    // The popup: gold and energy in the small cells, boosters in the booster cells, whatever the mix.
    const auto popup = BoosterItemHelper::PlacePopupCells(
        {Energy(5), Item(BoosterType::Bomb), Gold(100), Horse(), Item(BoosterType::Duck), Gold(7)});
    // Energy, gold and gold share one small counter and get 0, 1 and 2, while the boosters get 0
    // and 1. The horse between them advances neither counter.
    const std::vector<std::pair<K, int>> expected{{K::Small, 0}, {K::Booster, 0}, {K::Small, 1},
                                                  {K::None, 0},  {K::Booster, 1}, {K::Small, 2}};
    // Guards the indexing below, as for the cards.
    ASSERT_EQ(popup.size(), expected.size());
    for (std::size_t i = 0; i < popup.size(); ++i) {
        EXPECT_EQ(popup[i].Kind, expected[i].first) << i;
        if (expected[i].first != K::None) {
            EXPECT_EQ(popup[i].Index, expected[i].second) << i;
        }
    }
    // The card by reward count.
    const std::pair<std::size_t, int> sizes[] = {{0, 3}, {1, 3}, {3, 3}, {4, 4}, {5, 5}, {6, 0}};
    // Fewer than three rewards still use the three-cell card, and six get 0 because the largest
    // card has five cells.
    for (const auto& [count, card] : sizes)
        EXPECT_EQ(BoosterItemHelper::BundleCardCells(count), card) << count;
}

}  // namespace

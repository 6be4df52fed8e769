// The horse list: its order, the cards' states and buttons, and the binding to today's horse deals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "data/config/reward/RewardData.h"
#include "data/save/store/StoreData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/ZMono.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/store/StoreManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/popups/HorseSelectionPopupWindow.h"
#include "presentation/lobby/horse/HorseItemHelper.h"
#include "presentation/lobby/horse/HorseMenuController.h"
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"

namespace lobbytest {
namespace {

// Tests the horse list at two levels: HorseItemHelper's ordering and state rules on hand-built
// horses, then the live cards in a lobby opened on its horse page. The fixture opens the selection
// menu in SetUp, so its tests find the cards already built. They then change the horse or store
// managers, let the list react through a stepped frame, an explicit refresh or a raised event, and
// read the result from the card models and views. The live order is compared with
// HorseItemHelper::Order, whose own result is pinned by literal ids.
std::shared_ptr<HorseItemData> Horse(const std::string& id, Rarity rarity, bool owned) {
    auto config = std::make_shared<HorseScriptableConfigData>();
    config->Id = id;
    // The item's constructor is given no rarity, so the config is the only route by which the
    // ordering can see it.
    config->Rarity = rarity;
    return std::make_shared<HorseItemData>(id, id, true, owned,
                                           std::vector<std::shared_ptr<HorseConditionData>>{}, config);
}

// Reduces horses to ids so that two orders compare by value and a mismatch prints ids instead of
// pointers.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<HorseItemData>>& horses) {
    std::vector<std::string> ids;
    for (const auto& horse : horses)
        ids.push_back(horse->Id);
    return ids;
}

TEST(HorseItemHelperTest, OwnedHorsesComeFirstEachRunByRarityKeepingTheStablesOrderWithinARarity) {
    // The owned horses arrive as epic, common1, common2, rare and leave as common1, common2, rare,
    // epic; the others arrive as legend, rareFree, commonFree and leave reversed. The two owned
    // commons tie on both keys, so they show that equal horses keep their input order.
    const std::vector<std::shared_ptr<HorseItemData>> stable{
        Horse("epic", Rarity::Epic, true),         Horse("legend", Rarity::Legendary, false),
        Horse("common1", Rarity::Common, true),    Horse("rareFree", Rarity::Rare, false),
        Horse("common2", Rarity::Common, true),    Horse("rare", Rarity::Rare, true),
        Horse("commonFree", Rarity::Common, false)};
    EXPECT_EQ(
        Ids(HorseItemHelper::Order(stable)),
        (std::vector<std::string>{"common1", "common2", "rare", "epic", "commonFree", "rareFree", "legend"}));
}

TEST(HorseItemHelperTest, TheHorseInUseIsSelectedAnOwnedOneNormalAndTheRestLocked) {
    auto active = Horse("a", Rarity::Common, true);
    // The first argument is the horse in use, the second the horse whose card is being judged.
    EXPECT_EQ(HorseItemHelper::GetHorseItemState(active, active), HorseItemState::Selected);
    EXPECT_EQ(HorseItemHelper::GetHorseItemState(active, Horse("b", Rarity::Common, true)),
              HorseItemState::Normal);
    EXPECT_EQ(HorseItemHelper::GetHorseItemState(active, Horse("c", Rarity::Common, false)),
              HorseItemState::Locked);
    // Even a horse in use that is not owned shows as the one in use.
    auto rented = Horse("d", Rarity::Common, false);
    EXPECT_EQ(HorseItemHelper::GetHorseItemState(rented, rented), HorseItemState::Selected);
}

class HorseSelectionListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Adds a ZMono only when no instance exists yet, so that repeated set-ups do not stack up
        // several.
        if (!framework::ZMono::Instance())
            engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        lobby.Open(LobbyMenu::Horse);
        // The lobby starts on Home and glides to the stored page; Settle steps 150 frames, 2.5
        // seconds, so the glide has landed before the list opens.
        lobby.Settle();
        // Calls the page's handler directly, standing in for the request that would open the list.
        Page().OnHorseSelectionMenuRequested(this, framework::ZEventArgs{});
        lobby.Frames(2);
    }
    HorseMenuController& Page() { return *lobby.controller->MenuContainer()->HorseMenuController(); }
    HorseSelectionMenuController& List() { return *Page().HorseSelectionMenuController(); }
    HorseManager& Horses() { return *lobby.Managers().Horse(); }
    // CardOf's result is dereferenced unchecked here and in State, so the id must belong to a
    // horse that has a card.
    HorseItemView& Card(const std::string& id) { return *List().CardOf(id)->View(); }
    HorseItemState State(const std::string& id) { return List().CardOf(id)->Model()->HorseItemState(); }
    // Reads the object's own active flag, not whether its parents are active too, and counts null
    // as not shown. The second overload does the same for views that hand out a GameObject.
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    // The cards' horses in the order they stand.
    std::vector<std::string> Standing() {
        std::vector<std::string> ids;
        engine::Transform* container = List().View()->TransformHorseItemContainer();
        // Walks the container's children in sibling order and finds each one's card by comparing
        // transform addresses, so the result is the order on screen and not that of the controller
        // list. A child that belongs to no card is skipped.
        for (int i = 0; i < container->childCount(); ++i)
            for (const auto& card : List().HorseItemControllers())
                if (&card->View()->transform() == container->GetChild(i))
                    ids.push_back(card->Model()->HorseItemData()->Id);
        return ids;
    }
    // Follows the manager's own order, not the displayed one, and gives null when every horse is
    // owned.
    std::shared_ptr<HorseItemData> FirstNotOwned() {
        for (const auto& horse : Horses().HorseDataList())
            if (!horse->IsOwned)
                return horse;
        return nullptr;
    }

    // Googletest builds a new fixture object for each test, so each gets its own lobby; destroying
    // it shuts down the controller and sets the stored page back to Home.
    LobbyWorld lobby;
};

TEST_F(HorseSelectionListTest, TheCardsStandInTheListsOrderAndAnUnlockedHorseMovesIntoTheOwnedRun) {
    ASSERT_EQ(List().HorseItemControllers().size(), Horses().HorseDataList().size());
    EXPECT_EQ(Standing(), Ids(HorseItemHelper::Order(Horses().HorseDataList())));
    auto horse = FirstNotOwned();
    ASSERT_TRUE(horse);
    // No refresh is called after the unlock: the list has to follow the manager by itself within
    // one frame.
    Horses().UnlockHorse(horse->Id);
    lobby.Frames(1);
    EXPECT_EQ(State(horse->Id), HorseItemState::Normal);
    const auto standing = Standing();
    EXPECT_EQ(standing, Ids(HorseItemHelper::Order(Horses().HorseDataList())));
    // It stands among the owned horses now, ahead of every horse still to be had.
    const auto at = std::find(standing.begin(), standing.end(), horse->Id) - standing.begin();
    // Checks each card before the unlocked one: if it stands at index 3, cards 0, 1 and 2 must all
    // be owned.
    for (std::size_t i = 0; i < static_cast<std::size_t>(at); ++i)
        EXPECT_TRUE(List().CardOf(standing[i])->Model()->HorseItemData()->IsOwned) << standing[i];
}

TEST_F(HorseSelectionListTest, TheStatesFollowTheHorseInUseAndShowTheirContainersAndBadgePlace) {
    // Kept as a copy of the id, because another horse is put in use below and this one is then
    // checked as the former.
    const std::string active = Horses().ActiveHorseData()->Id;
    EXPECT_EQ(State(active), HorseItemState::Selected);
    EXPECT_TRUE(Shown(Card(active).SelectedContainer()));
    // Selected adds its container to the unlocked one and does not replace it; a Normal card shows
    // the unlocked container alone.
    EXPECT_TRUE(Shown(Card(active).UnlockedContainer()));
    EXPECT_FALSE(Shown(Card(active).LockedContainer()));
    // A card has one rating badge that changes parent: the common place for an owned horse, the
    // purchase place for a locked one.
    EXPECT_EQ(Card(active).RatingInfo()->transform().parent(), Card(active).RatingInfoCommon());

    auto other = FirstNotOwned();
    ASSERT_TRUE(other);
    EXPECT_EQ(State(other->Id), HorseItemState::Locked);
    EXPECT_TRUE(Shown(Card(other->Id).LockedContainer()));
    EXPECT_FALSE(Shown(Card(other->Id).UnlockedContainer()));
    EXPECT_EQ(Card(other->Id).RatingInfo()->transform().parent(), Card(other->Id).RatingInfoPurchase());

    // Both changes fall before a single frame, so this card goes from Locked straight to Selected
    // while the former one drops to Normal.
    Horses().UnlockHorse(other->Id);
    Horses().ActivateHorse(other->Id);
    lobby.Frames(1);
    EXPECT_EQ(State(other->Id), HorseItemState::Selected);
    EXPECT_EQ(State(active), HorseItemState::Normal);
    EXPECT_FALSE(Shown(Card(active).SelectedContainer()));
    EXPECT_TRUE(Shown(Card(active).UnlockedContainer()));
    EXPECT_EQ(Card(other->Id).RatingInfo()->transform().parent(), Card(other->Id).RatingInfoCommon());
}

TEST_F(HorseSelectionListTest, TheButtonsOfAHorseNotOwnedFollowItsPurchaseRightItsDealAndItsTrophies) {
    auto horse = FirstNotOwned();
    ASSERT_TRUE(horse);
    // Read from the manager, so the expectations below follow the configured count.
    const int trophies = lobby.Managers().Trophy()->GetHorsePurchaseTrophyCount(horse->Id);
    auto store = lobby.Managers().Store()->StoreDailyDealGroupData();
    ASSERT_TRUE(store);
    // Today's deals: one selling this horse, bound by its horse reward.
    auto deal = std::make_shared<StoreDailyDealConfigData>("deal_horse", StoreProductType::DailyDeal,
                                                           ProductPurchaseType::VC, "deal_horse", "",
                                                           CurrencyData(CurrencyType::Gold, 750));
    deal->RewardData = std::make_shared<HorseRewardData>(horse->Id);
    auto item = std::make_shared<StoreDailyDealItemData>();
    item->ProductId = deal->ProductId;
    item->IsPurchased = true;  // a bought deal still binds
    item->Config = deal;
    // A copy of the real deals, put back at the end of the test.
    const auto saved = store->StoreDailyDealItemDataList;
    store->StoreDailyDealItemDataList = {item};

    // The first two flags are the inputs; the last three say which of the purchase button, trophy
    // button and lock picture must show.
    struct Case {
        const char* name;
        bool allowPurchase, deal;
        bool purchase, reach, lock;
    };
    // Purchase needs both the right and a deal. Without the right the lock shows even though a
    // deal is bound, and the trophy button joins it only for a count above zero.
    for (const Case& c : {Case{"for sale with a deal", true, true, true, false, false},
                          Case{"for sale without a deal", true, false, false, false, false},
                          Case{"not yet allowed", false, true, false, trophies > 0, true}}) {
        Horses().SetAllowPurchaseHorse(horse->Id, c.allowPurchase);
        store->StoreDailyDealItemDataList =
            c.deal ? std::vector{item} : std::vector<std::shared_ptr<StoreDailyDealItemData>>{};
        // The deal list was assigned directly, which raises no store event, so the cards are told
        // to bind again.
        List().RefreshHorseItemDailyDeal();
        HorseItemView& card = Card(horse->Id);
        // The binding depends on the deal alone: in the third case it is set although purchase is
        // not allowed.
        EXPECT_EQ(List().CardOf(horse->Id)->Model()->HorseStoreProductConfigData() != nullptr, c.deal)
            << c.name;
        EXPECT_TRUE(Shown(card.SelectButton())) << c.name;
        EXPECT_EQ(Shown(card.PurchaseButton()), c.purchase) << c.name;
        EXPECT_EQ(Shown(card.ReachTrophyButton()), c.reach) << c.name;
        EXPECT_EQ(Shown(card.LockPicture()), c.lock) << c.name;
        EXPECT_TRUE(Shown(card.LockedContainer())) << c.name;
        if (c.deal) {
            // The deal's 750 gold becomes the number followed by a sprite tag. Without a deal
            // there is no price to compare.
            EXPECT_EQ(card.PurchasePrice()->Text(), "750 <sprite=0>") << c.name;
        }
        // The text is expected in every case, even while its button is hidden; a count of 300
        // would read "REACH TO <sprite=0> 300".
        EXPECT_EQ(card.ReachTrophyText()->Text(), "REACH TO <sprite=0> " + std::to_string(trophies))
            << c.name;
    }

    // On sale again: the purchase button offers the deal; a renewed deal list without the horse takes
    // the button away on the same refresh.
    Horses().SetAllowPurchaseHorse(horse->Id, true);
    store->StoreDailyDealItemDataList = {item};
    List().RefreshHorseItemDailyDeal();
    lobby.Tap(Card(horse->Id).PurchaseButton());
    EXPECT_TRUE(lobby.Managers().Popup()->IsPopupOpen(PopupName::PURCHASEITEM_POPUP_NAME));
    lobby.Managers().Popup()->Hide(PopupName::PURCHASEITEM_POPUP_NAME);
    lobby.Frames(2);
    store->StoreDailyDealItemDataList.clear();
    // Clearing the list notifies nobody, so the store's event is raised by hand. No frame is
    // stepped before the checks, so the handler must update the card at once.
    framework::ZExtensions::Raise(lobby.Managers().Store()->StoreDailyDealGroupUpdatedEvent,
                                  lobby.Managers().Store(), framework::ZEventArgs{});
    EXPECT_FALSE(List().CardOf(horse->Id)->Model()->HorseStoreProductConfigData());
    EXPECT_FALSE(Shown(Card(horse->Id).PurchaseButton()));
    store->StoreDailyDealItemDataList = saved;
}

TEST_F(HorseSelectionListTest, ACardOpensTheHorsesDetailMarkedInUseForTheHorseInUse) {
    PopupManager& popups = *lobby.Managers().Popup();
    const std::string active = Horses().ActiveHorseData()->Id;
    lobby.Tap(Card(active).SelectButton());
    ASSERT_TRUE(popups.IsPopupOpen(HorseSelectionPopup::PopupName));
    // The true argument includes inactive objects. The window is looked up once and read again
    // after the second tap, so the popup has to reuse it with new data.
    auto windows = lobby.view->gameObject().GetComponentsInChildren<HorseSelectionPopupWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_TRUE(windows.front()->Detail());
    EXPECT_EQ(windows.front()->Detail()->Data().HorseItemData->Id, active);
    EXPECT_TRUE(windows.front()->Detail()->Data().IsHorseAlreadyInUse);
    // The first detail is closed and two frames pass, so the next open popup can only come from
    // the second tap.
    popups.Hide(HorseSelectionPopup::PopupName);
    lobby.Frames(2);

    auto other = FirstNotOwned();
    lobby.Tap(Card(other->Id).SelectButton());
    ASSERT_TRUE(popups.IsPopupOpen(HorseSelectionPopup::PopupName));
    EXPECT_EQ(windows.front()->Detail()->Data().HorseItemData->Id, other->Id);
    EXPECT_FALSE(windows.front()->Detail()->Data().IsHorseAlreadyInUse);
}

}  // namespace
}  // namespace lobbytest

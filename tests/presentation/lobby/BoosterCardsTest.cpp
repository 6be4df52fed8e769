// The booster page's cards over the real managers: the booster cards take their state again when the
// booster offer changes; play with gold sells only what the player can pay and then starts the derby
// only where instant play is allowed; a bundle card opens the bundle popup unless it is bought, and the
// popup shows every reward in a cell of its kind and buys the bundle for exactly its price and contents.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "data/config/Config.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/anim/Animator.h"
#include "framework/core/ZMono.h"
#include "managers/booster/BoosterManager.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/store/StoreManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/bundle/PurchaseBoosterBundlePopup.h"
#include "presentation/lobby/booster/BoosterBundleBoosterItemView.h"
#include "presentation/lobby/booster/BoosterBundleItemView.h"
#include "presentation/lobby/booster/BoosterBundleNormalItemView.h"
#include "presentation/lobby/booster/BoosterItemAnimViewController.h"
#include "presentation/lobby/booster/BoosterItemView.h"
#include "presentation/lobby/booster/BoosterMenuController.h"
#include "support/framework/LogLines.h"

namespace lobbytest {
namespace {

// Each test gets a fresh lobby opened on the booster page. It changes the managers' data directly,
// taps real card and popup buttons, and reads the outcome back from the cards, the managers and
// the log.
class BoosterCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The object is created only when no instance exists, so a test running after another in
        // the same process does not add a second one. It comes before the lobby opens, so it is
        // already in place for whatever the lobby builds.
        if (!framework::ZMono::Instance())
            engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        lobby.Open(LobbyMenu::Booster);
        lobby.Settle();
    }
    BoosterManager& Boosters() { return *lobby.Managers().Booster(); }
    StoreManager& Store() { return *lobby.Managers().Store(); }
    PopupManager& Popups() { return *lobby.Managers().Popup(); }
    int GoldValue() { return lobby.Managers().Currency()->Gold()->Value; }
    BoosterMenuController& Page() { return *lobby.controller->MenuContainer()->BoosterMenuController(); }
    // Searches the manager's own list and hands back its entry, so a test that updates the result
    // changes the data the cards read. The result is null when the list has no booster of that
    // type.
    BoosterItemDataPtr Item(BoosterType type) {
        for (const auto& item : Boosters().BoosterItemDataList())
            if (item->BoosterType == type)
                return item;
        return nullptr;
    }
    // Finds the page's card by the booster type in its current data, and gives null when the page
    // has no such card.
    BoosterItemView* Card(BoosterType type) {
        for (std::size_t i = 0; i < Page().BoosterItemCount(); ++i)
            if (Page().BoosterItemAt(i)->Data().BoosterItemData->BoosterType == type)
                return Page().BoosterItemAt(i);
        return nullptr;
    }
    // Invoking the click directly would work even on a hidden button, so the button is first
    // required to be active with all its parents. A failed assertion here only leaves this helper;
    // the calling test runs on. The frames around the click let the interface catch up before and
    // after it.
    static void Tap(presentation::KitButton* button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->gameObject().activeInHierarchy());
        LobbyWorld::Frames(1);
        button->onClick().Invoke();
        LobbyWorld::Frames(2);
    }
    // This is a running total of the kept log lines that name the popup, so callers take a reading
    // before a tap and compare the difference afterwards.
    static int NotEnoughRequests() { return testing_support::KeptLinesWith("NotEnoughResourcePopup"); }

    LobbyWorld lobby;
};

// The test plays the offer's part itself by writing the active offer and raising the update event
// by hand, then checks that the card's state and the parts it shows move together.
TEST_F(BoosterCardsTest, TheBoosterCardsTakeTheirStateAgainWhenTheOfferChanges) {
    // A locked booster the trophy road unlocks: Locked, UnlockNow while it is the offer, then Locked again.
    BoosterItemView* road = nullptr;
    for (std::size_t i = 0; i < Page().BoosterItemCount() && !road; ++i) {
        const auto& data = *Page().BoosterItemAt(i)->Data().BoosterItemData;
        if (!data.IsUnlocked && lobby.Managers().Trophy()->GetBoosterUnlockTrophyCount(data.BoosterType) > 0)
            road = Page().BoosterItemAt(i);
    }
    ASSERT_TRUE(road);
    // The day's offer is drawn at random: start from no offer at all.
    const auto saved = Boosters().ActiveBoosterItemOfferData;
    // The offer is written before the event is raised because the cards work out their state again
    // in response to the event; the other order would let them read the old offer.
    Boosters().ActiveBoosterItemOfferData = nullptr;
    Boosters().BoosterItemStoreOfferUpdatedEvent.Raise(&Boosters(), {""});
    EXPECT_EQ(road->Data().BoosterItemState, BoosterItemState::Locked);
    EXPECT_TRUE(road->Look().unlockWithTrophyContainer);
    Boosters().ActiveBoosterItemOfferData = road->Data().BoosterItemData;
    Boosters().BoosterItemStoreOfferUpdatedEvent.Raise(&Boosters(), {road->Data().BoosterItemData->Id});
    EXPECT_EQ(road->Data().BoosterItemState, BoosterItemState::UnlockNow);
    EXPECT_TRUE(road->UnlockNowButton()->gameObject().activeInHierarchy());
    EXPECT_FALSE(road->Look().unlockWithTrophyContainer);
    Boosters().ActiveBoosterItemOfferData = nullptr;
    Boosters().BoosterItemStoreOfferUpdatedEvent.Raise(&Boosters(), {""});
    EXPECT_EQ(road->Data().BoosterItemState, BoosterItemState::Locked);
    // The offer is put back without raising the event, so the loop below sees the cards as the
    // last update left them.
    Boosters().ActiveBoosterItemOfferData = saved;
    // No card on the page is ever Selected, whatever the active booster.
    for (std::size_t i = 0; i < Page().BoosterItemCount(); ++i)
        EXPECT_NE(Page().BoosterItemAt(i)->Data().BoosterItemState, BoosterItemState::Selected);
}

// Each case builds its own card outside the page, because whether instant play is allowed is fixed
// in the model data the card is created from.
TEST_F(BoosterCardsTest, PlayWithGoldSellsOnlyWhatThePlayerCanPayAndPlaysOnlyWhereAllowed) {
    const BoosterItemDataPtr bomb = Item(BoosterType::Bomb);
    ASSERT_TRUE(bomb);
    bomb->UpdateIsUnlocked(true);
    bomb->UpdateCount(0);
    struct Case {
        const char* what;
        int gold;
        bool instantPlay;
        int notEnough, derbies, bought;
    };
    // With 0 gold the tap gives one not-enough request and the balance stays 0. With 100000 gold
    // one purchase is paid for in both other cases, but a derby is requested only where instant
    // play is true. The figures rely on a price above 0 and no higher than 100000.
    for (const Case& c : {Case{"too little gold, instant play", 0, true, 1, 0, 0},
                          Case{"enough gold, instant play", 100000, true, 0, 1, 1},
                          Case{"enough gold, the page", 100000, false, 0, 0, 1}}) {
        SCOPED_TRACE(c.what);
        // A purchase in the previous pass can leave the booster in stock, so every pass starts
        // again from none.
        bomb->UpdateCount(0);
        lobby.Managers().Currency()->UpdateGoldCoin(c.gold, false);
        auto* host = engine::RectTransform::Create("Host", &lobby.view->transform());
        BoosterItemView* card = BoosterItemView::Create(
            host, {0, 0},
            BoosterItemView::MakeModelData(bomb, BoosterItemState::Normal, false, c.instantPlay));
        ASSERT_TRUE(card->Data().PlayStoreProductConfigData);
        const int price = card->Data().PlayStoreProductConfigData->PriceData.Value;
        int derbies = 0;
        // The card asks for a derby through this event, so counting it tells a purchase that leads
        // on to play from a purchase alone.
        auto derby = card->BoosterItemInitiateDerbyRequestedEvent.Subscribe(
            [&derbies](BoosterItemView*, const BoosterItemView::InitiateDerbyRequestedEventArgs&) {
                ++derbies;
            });
        const int before = NotEnoughRequests();
        Tap(card->PlayWithCurrencyButton());
        EXPECT_EQ(NotEnoughRequests() - before, c.notEnough);
        EXPECT_EQ(derbies, c.derbies);
        // The bought column is 0 or 1, so the expected balance is either the untouched gold or the
        // gold less one price.
        EXPECT_EQ(GoldValue(), c.gold - c.bought * price);
        // The first case leaves a popup open, which must be gone before the next pass taps its own
        // card. Destroying the host then removes the card along with it.
        Popups().HideAll();
        engine::GameObject::Destroy(&host->gameObject());
        LobbyWorld::Frames(1);
    }
    // Without a play product there is nothing to sell: the button is not there.
    bomb->UpdateCount(0);
    auto* host = engine::RectTransform::Create("Host", &lobby.view->transform());
    BoosterItemModelData data = BoosterItemView::MakeModelData(bomb, BoosterItemState::Normal, false, false);
    // The product is cleared before the model data is moved into the new card, so the card is
    // built without it. The count of zero is why the plain play button is expected to be hidden
    // too.
    data.PlayStoreProductConfigData = nullptr;
    BoosterItemView* card = BoosterItemView::Create(host, {0, 0}, std::move(data));
    EXPECT_FALSE(card->PlayWithCurrencyButton()->gameObject().activeSelf());
    EXPECT_FALSE(card->PlayButton()->gameObject().activeSelf());
}

// One card is taken through three stages in order: marked as bought, one coin short, and paid for.
// Each stage undoes its overlay or popup so that the next starts from a usable card.
TEST_F(BoosterCardsTest, ABundleCardOpensThePopupThatBuysExactlyWhatItShows) {
    ASSERT_GE(Page().BundleCardCount(), 1u);
    BoosterBundleItemView& card = *Page().BundleCardAt(0);
    const auto bundle = card.Bundle();
    // The card's cell count comes from a helper and need not equal the number of rewards, whereas
    // the popup further down must have exactly one cell per reward.
    EXPECT_EQ(card.CellCount(), BoosterItemHelper::BundleCardCells(bundle->RewardDataList.size()));
    EXPECT_EQ(card.PriceText(), "<sprite=0> " + std::to_string(bundle->PriceData.Value) + " ");
    EXPECT_TRUE(card.IsShadowShown()) << "the booster page's cards have their shadow";
    EXPECT_EQ(card.IsPackShown(), BoosterItemHelper::IsDiamondBundle(*bundle));
    // The two flags must differ, so exactly one of the label and the pack is shown.
    EXPECT_NE(card.IsLabelShown(), card.IsPackShown());

    // Bought: the button is disabled and a tap opens nothing; the price stays.
    card.UpdateShowOverlay(true);
    card.Refresh();
    EXPECT_EQ(card.PurchaseButton()->State(), app::KitButtonState::Disabled);
    // The click is raised directly on the disabled button, so the check covers what the click does
    // and not just how the button looks.
    card.PurchaseButton()->onClick().Invoke();
    LobbyWorld::Frames(2);
    EXPECT_FALSE(Popups().IsPopupOpen(PopupName::PURCHASEBOOSTERBUNDLE_POPUP_NAME));
    EXPECT_EQ(card.PriceText(), "<sprite=0> " + std::to_string(bundle->PriceData.Value) + " ");
    card.UpdateShowOverlay(false);
    card.Refresh();

    // Too little gold: the not-enough popup, nothing bought.
    lobby.Managers().Currency()->UpdateGoldCoin(bundle->PriceData.Value - 1, false);
    // The card opens the popup even when the gold is one short; the balance is tested only by the
    // popup's own purchase button. For a price of 500, the player holds 499 and must still hold
    // 499 afterwards.
    Tap(card.PurchaseButton());
    ASSERT_TRUE(Popups().IsPopupOpen(PopupName::PURCHASEBOOSTERBUNDLE_POPUP_NAME));
    auto* popup = dynamic_cast<PurchaseBoosterBundlePopup*>(Popups().CurrentPopup());
    ASSERT_TRUE(popup);
    const int before = NotEnoughRequests();
    Tap(popup->PurchaseButton());
    EXPECT_EQ(NotEnoughRequests() - before, 1);
    EXPECT_EQ(GoldValue(), bundle->PriceData.Value - 1);
    Popups().HideAll();

    // Enough gold: every reward in its cell, and the purchase moves exactly the price and the contents.
    const int gold = 100000;
    lobby.Managers().Currency()->UpdateGoldCoin(gold, false);
    Tap(card.PurchaseButton());
    popup = dynamic_cast<PurchaseBoosterBundlePopup*>(Popups().CurrentPopup());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PriceText(), card.PriceText());
    int goldReward = 0;
    std::vector<std::pair<BoosterItemDataPtr, int>> expected;
    ASSERT_EQ(popup->Cells().size(), bundle->RewardDataList.size());
    // Cells follow the order of the rewards, but a cell's index points into the list of views of
    // its own kind, so it must not be used as a position among all the cells.
    for (std::size_t i = 0; i < bundle->RewardDataList.size(); ++i) {
        const RewardDataPtr& reward = bundle->RewardDataList[i];
        const BundleCell& cell = popup->Cells()[i];
        if (auto* item = dynamic_cast<const BoosterItemRewardData*>(reward.get())) {
            ASSERT_EQ(cell.Kind, BundleCellKind::Booster);
            const auto& view = *popup->BoosterCellViews()[cell.Index];
            EXPECT_TRUE(view.gameObject().activeSelf());
            EXPECT_EQ(view.AmountText(), "x" + std::to_string(item->BoosterItemCount));
            EXPECT_EQ(view.IsLockShown(), !Item(item->BoosterType)->IsUnlocked);
            // The target count is worked out before the purchase because the item is live data
            // that the purchase changes. With 2 in hand and 3 in the bundle, 5 is expected.
            expected.emplace_back(Item(item->BoosterType),
                                  Item(item->BoosterType)->Count + item->BoosterItemCount);
        } else if (auto* coins = dynamic_cast<const CurrencyRewardData*>(reward.get())) {
            ASSERT_EQ(cell.Kind, BundleCellKind::Small);
            EXPECT_EQ(popup->SmallCellViews()[cell.Index]->AmountText(),
                      std::to_string(coins->CurrencyData.Value));
            goldReward += coins->CurrencyData.Value;
        } else if (auto* energy = dynamic_cast<const EnergyRewardData*>(reward.get())) {
            ASSERT_EQ(cell.Kind, BundleCellKind::Small);
            EXPECT_EQ(popup->SmallCellViews()[cell.Index]->AmountText(),
                      std::to_string(energy->EnergyAmount));
        }
    }
    Tap(popup->PurchaseButton());
    EXPECT_FALSE(Popups().IsPopupOpen(PopupName::PURCHASEBOOSTERBUNDLE_POPUP_NAME));
    // A bundle may itself contain gold, which comes back to the player. With a price of 500 and a
    // reward of 200 coins, 100000 becomes 99700.
    EXPECT_EQ(GoldValue(), gold - bundle->PriceData.Value + goldReward);
    for (const auto& [item, count] : expected) {
        EXPECT_EQ(item->Count, count);
        // The purchase must also unlock boosters that were still locked, not just raise their
        // counts.
        EXPECT_TRUE(item->IsUnlocked);
    }
    // The page's cards followed the counts.
    for (const auto& [item, count] : expected)
        EXPECT_EQ(Card(item->BoosterType)->Look().countText, std::to_string(count));
}

TEST_F(BoosterCardsTest, PlayOnTheBoosterPageTakesTheBoosterToTheDerbiesOfTheHomePage) {
    // A booster just unlocked, not the active one, with three in hand.
    BoosterItemDataPtr played;
    // The loop does not stop at the first match, so the last locked booster in the list is the one
    // played.
    for (const auto& item : Boosters().BoosterItemDataList())
        if (!item->IsUnlocked)
            played = item;
    ASSERT_TRUE(played);
    Boosters().UnlockBoosterItem(played->BoosterType);
    Boosters().UpdateBoosterItemAmount(played->BoosterType, 3, false);
    LobbyWorld::Frames(2);
    BoosterItemView* card = Card(played->BoosterType);
    ASSERT_TRUE(card);
    ASSERT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Booster);
    // Play on this page makes the booster active and moves the lobby to the home page, so the menu
    // change has to settle before anything is checked.
    Tap(card->PlayButton());
    lobby.Settle();
    EXPECT_EQ(Boosters().ActiveBoosterItemData()->BoosterType, played->BoosterType);
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Home);
    EXPECT_EQ(played->Count, 3) << "nothing is spent before a derby starts";
    EXPECT_NE(card->Data().BoosterItemState, BoosterItemState::Selected) << "the page never selects";
}

TEST_F(BoosterCardsTest, TheChosenBoosterCardPulsesAndTheOneLeftBehindComesBackToRest) {
    const BoosterItemDataPtr duck = Item(BoosterType::Duck);
    const BoosterItemDataPtr other = Item(BoosterType::Firecrackers);
    ASSERT_TRUE(duck && other);
    duck->UpdateIsUnlocked(true);
    other->UpdateIsUnlocked(true);
    // Another booster is made active first, so the duck card starts unselected and its later
    // change of state has a clear cause.
    Boosters().ActivateBoosterItem(BoosterType::Firecrackers);
    auto* host = engine::RectTransform::Create("Host", &lobby.view->transform());
    // As the booster selection popup makes it: the selected state allowed.
    BoosterItemView* card = BoosterItemView::Create(
        host, {0, 0}, BoosterItemView::MakeModelData(duck, BoosterItemState::Normal, true, true));
    // This card does not belong to the page, so the test connects it to the booster events itself
    // and disconnects it again at the end.
    card->AddEvents();
    auto* animator = card->gameObject().GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && card->BoosterItemAnimViewController());
    engine::Transform* tile = card->transform().Find("Tile");
    ASSERT_TRUE(tile);
    auto state = [animator](const char* name) {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(name);
    };
    LobbyWorld::Frames(2);
    EXPECT_TRUE(state(BoosterItemAnimViewController::NormalState));

    Boosters().ActivateBoosterItem(BoosterType::Duck);
    // No frame runs between the activation and these checks, so the card's state and its animation
    // must both change within the call.
    EXPECT_EQ(card->Data().BoosterItemState, BoosterItemState::Selected);
    EXPECT_TRUE(state(BoosterItemAnimViewController::SelectedState));
    // Half a period is the point of the pulse where the tile is clearly enlarged, so the scale is
    // measured there.
    LobbyWorld::Seconds(BoosterItemAnimViewController::SelectedPulsePeriod / 2);
    EXPECT_GT(tile->localScale().x, 1.03f) << "the chosen card's tile has grown";
    // A redraw keeps the pulse where it is.
    card->Refresh();
    // A full period after the redraw lands on the same enlarged point, 1.5 periods in all. Had the
    // redraw restarted the pulse, the tile would be back at its resting size here and the check
    // would fail.
    LobbyWorld::Seconds(BoosterItemAnimViewController::SelectedPulsePeriod);
    EXPECT_GT(tile->localScale().x, 1.03f);

    Boosters().ActivateBoosterItem(BoosterType::Firecrackers);
    EXPECT_EQ(card->Data().BoosterItemState, BoosterItemState::Normal);
    EXPECT_TRUE(state(BoosterItemAnimViewController::NormalState));
    LobbyWorld::Frames(2);
    EXPECT_FLOAT_EQ(tile->localScale().x, 1.0f) << "back to rest at once";
    // The extra second shows that no leftover pulse makes the tile grow again.
    LobbyWorld::Seconds(1);
    EXPECT_FLOAT_EQ(tile->localScale().x, 1.0f);
    card->RemoveEvents();
}

TEST_F(BoosterCardsTest, TheBundlePopupShowsTheBundlesTitlePictureAndItsNameOnlyWhereItHasNone) {
    for (const auto& [productId, asset] : Config::BoosterDailyDealBundleTitleAssetMap)
        EXPECT_EQ(PurchaseBoosterBundlePopup::TitleAssetName(productId), asset);
    EXPECT_EQ(PurchaseBoosterBundlePopup::TitleAssetName("iap_booster_bundle_1"), "");

    const auto reward = std::make_shared<BoosterItemRewardData>(BoosterType::Duck, 2);
    // The bundles differ in nothing but their product id, so any difference between the two popups
    // comes from the id.
    auto bundle = [&](const std::string& id) {
        return std::make_shared<StoreBundleItemConfigData>(
            id, StoreProductType::Bundle, ProductPurchaseType::VC, "Mega Pack", "",
            CurrencyData(CurrencyType::Gold, 10), std::vector<RewardDataPtr>{reward});
    };
    struct Case {
        std::string productId;
        bool title;
        std::string name;
    };
    // The listed id shows its title picture and leaves the name empty. The unlisted one turns
    // "Mega Pack" into capitals, breaks the line at the space and adds an exclamation mark.
    for (const Case& c : {Case{"iap_booster_dailydeal_bundle_3", true, ""},
                          Case{"iap_unlisted_bundle", false, "MEGA\nPACK!"}}) {
        SCOPED_TRACE(c.productId);
        Store().ShowPurchaseBoosterBundlePopup(bundle(c.productId));
        LobbyWorld::Frames(1);
        auto* popup = dynamic_cast<PurchaseBoosterBundlePopup*>(Popups().CurrentPopup());
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->IsLabelShown());
        EXPECT_FALSE(popup->IsPackShown());
        EXPECT_EQ(popup->IsTitleShown(), c.title);
        EXPECT_EQ(popup->NameText(), c.name);
        // The popup is hidden before the next case so that the current popup read there is the new
        // one.
        Popups().HideAll();
        LobbyWorld::Frames(1);
    }
}

}  // namespace
}  // namespace lobbytest

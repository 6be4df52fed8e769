// The lobby's page changes: the page host and the heads-up display glide together, the menu bar follows,
// Settings opens as an overlay over the page behind and closes back to it, the horse page falls back to
// its main state on every change, and a request for the page already shown changes nothing.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "LobbyTestWorld.h"
#include "managers/booster/BoosterManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/store/StoreManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/boosteroffer/PurchaseBoosterPopup.h"
#include "presentation/common/widgets/BoosterDailyDealOfferUI.h"
#include "support/framework/LogLines.h"

namespace lobbytest {
namespace {

class LobbyNavigationTest : public ::testing::Test {
protected:
    LobbyWorld lobby;
};

TEST_F(LobbyNavigationTest, TheLobbyOpensOnHomeWithItsItemSelected) {
    lobby.Open();
    lobby.Settle();
    EXPECT_EQ(lobby.PageIndex(), 2);
    EXPECT_EQ(lobby.HUDPageIndex(), 2);
    for (LobbyMenu menu : {LobbyMenu::Store, LobbyMenu::Horse, LobbyMenu::Booster, LobbyMenu::Settings})
        EXPECT_EQ(lobby.ItemState(menu), MenuBarItemState::Normal) << framework::EnumCodec::Name(menu);
    EXPECT_EQ(lobby.ItemState(LobbyMenu::Home), MenuBarItemState::Selected);
    // The captions are the pages' names in capitals.
    EXPECT_EQ(lobby.Item(LobbyMenu::Settings).View()->Caption(), "SETTINGS");
    EXPECT_EQ(lobby.Item(LobbyMenu::Store).View()->Caption(), "STORE");
}

TEST_F(LobbyNavigationTest, AVisitStoredForTheHorsePageStartsOnHomeAndGlidesThere) {
    lobby.Open(LobbyMenu::Horse);
    // Home started selected; the bar shows the lobby's page as soon as it is shown.
    EXPECT_EQ(lobby.ItemState(LobbyMenu::Horse), MenuBarItemState::Selected);
    EXPECT_EQ(lobby.ItemState(LobbyMenu::Home), MenuBarItemState::Normal);
    EXPECT_EQ(lobby.PageIndex(), 2);
    EXPECT_TRUE(lobby.Gliding());
    lobby.Settle();
    EXPECT_EQ(lobby.PageIndex(), 1);
    EXPECT_EQ(lobby.HUDPageIndex(), 1);
}

TEST_F(LobbyNavigationTest, EachMenuItemGlidesBothScrollsToItsPage) {
    lobby.Open();
    lobby.Settle();
    struct Case {
        LobbyMenu item;
        int index;
    };
    // Page indices are the scroll's order, not the page enumeration's numbers.
    for (const Case& c : {Case{LobbyMenu::Store, 0}, Case{LobbyMenu::Booster, 3}, Case{LobbyMenu::Horse, 1},
                          Case{LobbyMenu::Home, 2}}) {
        SCOPED_TRACE(framework::EnumCodec::Name(c.item));
        lobby.Tap(lobby.Item(c.item).View()->Button());
        EXPECT_EQ(lobby.Lobby().LobbyMenu(), c.item);
        EXPECT_EQ(lobby.ItemState(c.item), MenuBarItemState::Selected);
        lobby.Settle();
        EXPECT_EQ(lobby.PageIndex(), c.index);
        EXPECT_EQ(lobby.HUDPageIndex(), c.index);
    }
}

TEST_F(LobbyNavigationTest, AskingForThePageAlreadyShownChangesNothing) {
    lobby.Open();
    lobby.Settle();
    int changes = 0;
    auto counted = lobby.Lobby().LobbyStateChangedEvent.Subscribe(
        [&](LobbyManager*, const LobbyMenuChangedEventArgs&) { ++changes; });
    int snaps = 0;
    auto snapped = lobby.view->MenuContainerView()->Scroll()->SnapCompletedEvent().Subscribe(
        [&](engine::Component*, int) { ++snaps; });
    lobby.Tap(lobby.Item(LobbyMenu::Home).View()->Button());
    EXPECT_FALSE(lobby.Gliding());
    lobby.Settle();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(snaps, 0);
    EXPECT_EQ(lobby.PageIndex(), 2);
    EXPECT_EQ(lobby.ItemState(LobbyMenu::Home), MenuBarItemState::Selected);
}

TEST_F(LobbyNavigationTest, SettingsOpensOverThePageBehindAndClosesBackToIt) {
    lobby.Open();
    lobby.Tap(lobby.Item(LobbyMenu::Store).View()->Button());
    lobby.Settle();
    const int missing = testing_support::KeptLinesWith("ChangeLobbyState: LobbyMenu: Settings - RETURN");

    lobby.Tap(lobby.Item(LobbyMenu::Settings).View()->Button());
    lobby.Settle();
    LobbySettingsLayerView* settings = lobby.view->SettingsContainerView();
    EXPECT_TRUE(settings->IsPageShown());
    EXPECT_EQ(lobby.ItemState(LobbyMenu::Settings), MenuBarItemState::Selected);
    EXPECT_EQ(lobby.ItemState(LobbyMenu::Store), MenuBarItemState::Normal);
    // Neither scroll has a place for Settings: both stay on the Store page and say so.
    EXPECT_EQ(lobby.PageIndex(), 0);
    EXPECT_EQ(lobby.HUDPageIndex(), 0);
    EXPECT_EQ(
        testing_support::KeptLinesWith("MenuContainerView: ChangeLobbyState: LobbyMenu: Settings - RETURN: "
                                       "Lobby menu index can't be found!"),
        1);
    EXPECT_EQ(testing_support::KeptLinesWith("LobbyHUDView: ChangeLobbyState: LobbyMenu: Settings - RETURN"),
              1);
    EXPECT_EQ(testing_support::KeptLinesWith("ChangeLobbyState: LobbyMenu: Settings - RETURN") - missing, 2);

    // The close button goes back to the page open before.
    lobby.Tap(settings->CloseButton());
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Store);
    EXPECT_FALSE(settings->IsPageShown());
    EXPECT_EQ(lobby.ItemState(LobbyMenu::Store), MenuBarItemState::Selected);

    // A menu item also leaves the overlay, for its own page.
    lobby.Tap(lobby.Item(LobbyMenu::Settings).View()->Button());
    EXPECT_TRUE(settings->IsPageShown());
    lobby.Tap(lobby.Item(LobbyMenu::Home).View()->Button());
    EXPECT_FALSE(settings->IsPageShown());
    lobby.Settle();
    EXPECT_EQ(lobby.PageIndex(), 2);
    EXPECT_EQ(lobby.ItemState(LobbyMenu::Home), MenuBarItemState::Selected);
}

TEST_F(LobbyNavigationTest, SettingsFromTheHorsePageWithItsListOpenReturnsThePageToMain) {
    LobbyController& controller = lobby.Open(LobbyMenu::Horse);
    lobby.Settle();
    lobby.Lobby().ChangeLobbyHorseMenuState(HorseMenuState::Selection);
    ASSERT_EQ(controller.MenuContainer()->HorseMenuController()->MenuState(), HorseMenuState::Selection);
    ASSERT_TRUE(lobby.HUDView().IsHorseSelectionLook());

    lobby.Tap(lobby.Item(LobbyMenu::Settings).View()->Button());
    lobby.Settle();
    EXPECT_EQ(controller.MenuContainer()->HorseMenuController()->MenuState(), HorseMenuState::Main);
    EXPECT_FALSE(lobby.HUDView().IsHorseSelectionLook());
    EXPECT_TRUE(lobby.view->SettingsContainerView()->IsPageShown());
    EXPECT_EQ(lobby.PageIndex(), 1);

    // A request for the main state does not go through the lobby; only Selection does.
    lobby.Lobby().ChangeLobbyHorseMenuState(HorseMenuState::Main);
    EXPECT_FALSE(lobby.HUDView().IsHorseSelectionLook());
}

TEST_F(LobbyNavigationTest, TheBackButtonReturnsTheHorsePageToMain) {
    LobbyController& controller = lobby.Open(LobbyMenu::Horse);
    lobby.Settle();
    lobby.Lobby().ChangeLobbyHorseMenuState(HorseMenuState::Selection);
    lobby.Tap(lobby.HUDView().BackButton());
    EXPECT_EQ(controller.MenuContainer()->HorseMenuController()->MenuState(), HorseMenuState::Main);
    EXPECT_FALSE(lobby.HUDView().IsHorseSelectionLook());
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Horse);
}

TEST_F(LobbyNavigationTest, TheGoldItemOpensTheStoreAtItsGoldSection) {
    lobby.Open();
    lobby.Settle();
    std::vector<RewardType> snaps;
    auto snapped = lobby.Managers().Store()->StoreSnapToRewardRequestedEvent.Subscribe(
        [&](StoreManager*, const StoreSnapToRewardRequestedEventArgs& e) { snaps.push_back(e.RewardType); });
    lobby.Tap(lobby.HUDView().CurrencyHUDItemViewList()[2]->Button());
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Store);
    lobby.Settle();
    EXPECT_EQ(lobby.PageIndex(), 0);
    lobby.Tap(lobby.HUDView().SlotEnergyHUDItemViewList()[0]->Button());
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Store);
    EXPECT_EQ(snaps, (std::vector<RewardType>{RewardType::Currency, RewardType::Energy}));
}

TEST_F(LobbyNavigationTest,
       TheBoosterPagesBarCarriesTheOfferTileInTheEnergyCountersPlaceWhileAnOfferMayShow) {
    lobby.Open(LobbyMenu::Booster);
    lobby.Settle();
    BoosterManager& boosters = *lobby.Managers().Booster();
    ASSERT_TRUE(boosters.AllowShowBoosterItemOffer()) << "a new player is offered a locked booster";
    LobbyHUDView& hud = lobby.HUDView();
    BoosterDailyDealOfferUI* tile = hud.BoosterDailyDealOffer();
    ASSERT_NE(tile, nullptr);
    const auto& energy = hud.SlotEnergyHUDItemViewList();
    ASSERT_EQ(energy.size(), 4u);
    auto shownOnBoosterPage = [&] {
        EXPECT_EQ(hud.IsBoosterDailyDealOfferShown(), !energy[3]->gameObject().activeInHierarchy());
        return hud.IsBoosterDailyDealOfferShown();
    };
    EXPECT_TRUE(shownOnBoosterPage());
    EXPECT_THAT(tile->TimerLabel(), ::testing::StartsWith("Offer ends in \n"));
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(energy[page]->gameObject().activeInHierarchy()) << "the other pages keep their counter";

    // A tap opens the offer's buy-one-booster popup.
    lobby.Frames(1);
    tile->DailyDealButton()->onClick().Invoke();
    lobby.Frames(2);
    EXPECT_TRUE(lobby.Managers().Popup()->IsPopupOpen(PurchaseBoosterPopup::PopupName));
    lobby.Managers().Popup()->HideAll();
    lobby.Frames(2);

    // The offered booster unlocked: the tile goes and the counter comes back.
    const auto offered = boosters.ActiveBoosterItemOfferData;
    boosters.UnlockBoosterItem(offered->BoosterType);
    lobby.Frames(1);
    EXPECT_FALSE(shownOnBoosterPage());

    // The next renewal that offers a booster still locked brings it back.
    std::shared_ptr<BoosterItemData> locked;
    for (const auto& item : boosters.BoosterItemDataList())
        if (!item->IsUnlocked)
            locked = item;
    ASSERT_NE(locked, nullptr);
    boosters.ActiveBoosterItemOfferData = locked;
    ASSERT_TRUE(boosters.AllowShowBoosterItemOffer());
    framework::ZExtensions::Raise(boosters.BoosterItemStoreOfferUpdatedEvent, &boosters,
                                  BoosterItemStoreOfferUpdatedEventArgs{locked->Id});
    lobby.Frames(1);
    EXPECT_TRUE(shownOnBoosterPage());

    // A renewal with nothing left to offer takes it away.
    boosters.ActiveBoosterItemOfferData = nullptr;
    framework::ZExtensions::Raise(boosters.BoosterItemStoreOfferUpdatedEvent, &boosters,
                                  BoosterItemStoreOfferUpdatedEventArgs{""});
    lobby.Frames(1);
    EXPECT_FALSE(shownOnBoosterPage());
}

class GameSceneLobbyLayersTest : public ::testing::Test {
protected:
    LobbyWorld lobby{"03 - Game"};
};

TEST_F(GameSceneLobbyLayersTest, OutsideTheLobbySceneTheHeadsUpDisplayAndMenuBarStayHidden) {
    lobby.Open();
    lobby.Frames(2);
    EXPECT_FALSE(lobby.HUDView().Visible());
    EXPECT_FALSE(lobby.view->HUDContainerView()->MenuBarView()->HomeMenuBarItemView()->Visible());
}

// Where the safe area cuts into the reference screen the pages fit the band the heads-up display and
// the menu bar leave when they move in by the cut; a screen with room (offsets outward) changes nothing.
TEST(LobbyPagesSafeBandTest, PagesFitBetweenTheMovedHeadsUpDisplayAndMenuBar) {
    struct Case {
        float top, bottom;  // UIHelper's safe offsets
    };
    for (const Case c : {Case{-120, 100}, Case{-120, 0}, Case{0, 100}, Case{0, 0}, Case{90, -40}}) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " bottom " << c.bottom);
        const auto fit = MenuContainerView::FitToSafeBand(c.top, c.bottom);
        // A page's band edges, from the page's centre, through the page's scale and shift.
        auto placed = [&](float y) { return 960 + (y - 960) * fit.scale + fit.shift; };
        const float bandTop = std::min(MenuContainerView::BandTop, MenuContainerView::BandTop + c.top);
        const float bandBottom =
            std::max(MenuContainerView::BandBottom, MenuContainerView::BandBottom + c.bottom);
        EXPECT_NEAR(placed(MenuContainerView::BandTop), bandTop, 0.01f);
        EXPECT_NEAR(placed(MenuContainerView::BandBottom), bandBottom, 0.01f);
    }
    EXPECT_FLOAT_EQ(MenuContainerView::FitToSafeBand(0, 0).scale, 1);
    EXPECT_FLOAT_EQ(MenuContainerView::FitToSafeBand(0, 0).shift, 0);
}

}  // namespace
}  // namespace lobbytest

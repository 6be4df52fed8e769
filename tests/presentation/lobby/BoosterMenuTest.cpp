// The booster page over the real managers: a player without boosters is offered the gift a quarter of a
// second after the page is first shown (it is shown with the lobby, whichever page is in view); the
// bundle carousel gets one card per product, shows its arrows only with two bundles or more, and the
// arrows page it round; the booster cards sit in their sections.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "framework/core/ZMono.h"
#include "managers/booster/BoosterManager.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/lobby/booster/BoosterMenuController.h"
#include "presentation/lobby/booster/BoosterMenuTemplates.h"
#include "support/framework/LogLines.h"

namespace lobbytest {
namespace {

// Drives booster pages inside a LobbyWorld by letting frames and seconds pass and by tapping
// buttons. Two tests look at the page the lobby builds for itself; the two carousel tests open the
// lobby first and then put a page of their own under its view, over a bundle list they choose.
// Results are read from the controller, the view and the kept log lines.
class BoosterMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One ZMono serves all the tests: it is created only when no earlier one is still there.
        if (!framework::ZMono::Instance())
            engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
    }
    BoosterManager& Boosters() { return *lobby.Managers().Booster(); }
    // Counts kept log lines that name the popup. The tests compare it with a count taken
    // beforehand, so lines from earlier steps do not matter.
    static int GiftRequests() { return testing_support::KeptLinesWith("BoosterGiftPopup"); }

    // A page of its own over a bundle list made of these product ids.
    BoosterMenuController& Page(const std::vector<std::string>& productIds) {
        // One entry per id, repeats included, so merging equal ids is left to the page. The
        // bundles differ in nothing but the id.
        auto bundles = std::make_shared<StoreBundleConfigData>();
        for (const std::string& id : productIds)
            bundles->StoreBundleItemConfigDataList.push_back(std::make_shared<StoreBundleItemConfigData>(
                id, StoreProductType::Bundle, ProductPurchaseType::VC, "Lucky Pack", "",
                CurrencyData(CurrencyType::Gold, 900),
                std::vector<RewardDataPtr>{std::make_shared<BoosterItemRewardData>(BoosterType::Bomb, 2)}));
        auto* host = engine::RectTransform::Create("Host", &lobby.view->transform());
        host->SetSizeDelta({1080, 1920});
        BoosterMenuView* view = BoosterMenuTemplates::BuildBoosterMenuView(host, 540);
        // The assignment destroys the controller of an earlier call, so a reference returned
        // before is no longer valid. The carousel test calls DeInit on the old page first.
        page = LobbyMvc::Initialize<BoosterMenuController, BoosterMenuModel>(
            std::make_shared<BoosterMenuModelData>(bundles), view);
        page->Show();
        lobby.Frames(1);
        return *page;
    }
    void Tap(framework::ZButton* button) { lobby.Tap(button); }

    // Declared before the page so that it is destroyed after it: the page's view hangs under the
    // lobby's view.
    LobbyWorld lobby;
    std::unique_ptr<BoosterMenuController> page;
};

TEST_F(BoosterMenuTest, APlayerWithoutBoostersIsOfferedTheGiftAQuarterSecondAfterTheLobbyOpens) {
    struct Case {
        int held;
        int gifts;
    };
    // Both rows run in one world. The first opens the lobby; the second finds a controller and has
    // to rebuild the lobby, since the wait for the gift belongs to the first showing of a page.
    for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.held);
        // All stocks go to zero and only the last booster gets the row's count, so a single
        // booster of one kind is enough to hold the gift back.
        for (const auto& item : Boosters().BoosterItemDataList())
            item->UpdateCount(0);
        Boosters().BoosterItemDataList().back()->UpdateCount(c.held);
        const int before = GiftRequests();
        if (lobby.controller) {
            // The controller lets go of the view before the view's object is destroyed. The frame
            // after that completes the destruction, so the new lobby is not built beside the old
            // one.
            lobby.controller->DeInit();
            lobby.controller.reset();
            engine::GameObject::Destroy(&lobby.view->gameObject());
            lobby.Frames(1);
            lobby.view = LobbyTemplates::BuildLobbyView();
            lobby.controller = LobbyMvc::Initialize<LobbyController, LobbyModel>(
                std::make_shared<LobbyModelData>(), lobby.view);
            lobby.controller->Show();
        } else {
            // Opened on Home: the booster page is not the page in view.
            lobby.Open(LobbyMenu::Home);
        }
        // The checks lie on both sides of the quarter second, at 0.2 and 0.3 seconds in total. The
        // further second shows that the gift is not requested again.
        lobby.Seconds(0.2);
        EXPECT_EQ(GiftRequests() - before, 0);
        lobby.Seconds(0.1);
        EXPECT_EQ(GiftRequests() - before, c.gifts);
        lobby.Seconds(1);
        EXPECT_EQ(GiftRequests() - before, c.gifts);
    }
}

TEST_F(BoosterMenuTest, TheCarouselHasOneCardPerProductAndItsArrowsOnlyWithTwoBundlesOrMore) {
    lobby.Open();
    lobby.Settle();
    struct Case {
        std::vector<std::string> ids;
        std::size_t cards;
        bool carouselShown, arrows;
    };
    // The last row lists "a" twice: four entries, three products, three cards.
    for (const Case& c : {Case{{}, 0, false, false}, Case{{"a"}, 1, true, false},
                          Case{{"a", "b", "a", "c"}, 3, true, true}}) {
        SCOPED_TRACE(c.ids.size());
        BoosterMenuController& p = Page(c.ids);
        BoosterMenuView& view = *p.View();
        EXPECT_EQ(p.BundleCardCount(), c.cards);
        EXPECT_EQ(view.Carousel()->Visible(), c.carouselShown);
        EXPECT_EQ(view.IsLeftShown(), c.arrows);
        EXPECT_EQ(view.IsRightShown(), c.arrows);
        if (c.carouselShown) {
            EXPECT_EQ(view.Carousel()->TotalActiveItemCount(), static_cast<int>(c.cards));
        }
        // DeInit takes the cards away but leaves the view, so the reference can still be read. The
        // cards stay children of the content until a frame has passed.
        p.DeInit();
        EXPECT_EQ(view.Carousel()->ScrollRectContent()->childCount(), static_cast<int>(c.cards))
            << "destroyed at the end of the frame";
        lobby.Frames(1);
        EXPECT_EQ(view.Carousel()->ScrollRectContent()->childCount(), 0);
    }
}

TEST_F(BoosterMenuTest, TheArrowsPageTheCarouselRoundBothWays) {
    lobby.Open();
    lobby.Settle();
    BoosterMenuView& view = *Page({"a", "b", "c"}).View();
    CarouselComponent& carousel = *view.Carousel();
    struct Step {
        bool right;
        int page;
    };
    // Starting on page 0, right gives 1, 2 and then 0 again; left from there gives 2 and 1, so
    // both ends are crossed.
    for (const Step& s : {Step{true, 1}, Step{true, 2}, Step{true, 0}, Step{false, 2}, Step{false, 1}}) {
        Tap(s.right ? view.RightButton() : view.LeftButton());
        // The index changes with the tap itself, while the content needs time to scroll; its
        // position is therefore read only after the 0.6 seconds below.
        EXPECT_EQ(carousel.CurrentIndex(), s.page);
        // Infinite: both arrows stay.
        EXPECT_TRUE(view.IsLeftShown());
        EXPECT_TRUE(view.IsRightShown());
        lobby.Seconds(0.6);
        // Page 2 rests two card widths to the left, and wrapping to page 0 brings the content back
        // to 0 instead of letting it run on.
        EXPECT_FLOAT_EQ(carousel.ScrollRectContent()->anchoredPosition().x,
                        -BoosterMenuController::BundleCardWidth * static_cast<float>(s.page));
    }
}

TEST_F(BoosterMenuTest, TheLobbysBoosterPageHoldsEveryBoosterInItsSectionAndEveryBundle) {
    lobby.Open(LobbyMenu::Booster);
    lobby.Settle();
    // The lobby's own page, reached through its menu container, not one made by Page().
    BoosterMenuController& p = *lobby.controller->MenuContainer()->BoosterMenuController();
    BoosterMenuView& view = *p.View();
    EXPECT_EQ(p.BoosterItemCount(), Boosters().BoosterItemDataList().size());
    // Nine, three and the five bundles below are fixed by the configured data and must be changed
    // along with it, whereas the total above follows the manager's list.
    EXPECT_EQ(view.TransformCommonBoosterItemContainer()->childCount(), 9);
    EXPECT_EQ(view.TransformDiamondBoosterItemContainer()->childCount(), 3);
    EXPECT_EQ(p.BundleCardCount(), 5u);
    EXPECT_TRUE(view.Carousel()->Visible());
    EXPECT_EQ(view.Carousel()->TotalActiveItemCount(), 5);
}

}  // namespace
}  // namespace lobbytest

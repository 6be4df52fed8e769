// The store page and its purchase popups over the real managers: the page's sections and cards, more
// offers folding out and back, the glide to a section, a renewal rebuilding the cards without
// leftovers, the deals bought for gold and claimed free, the item popup's choice between buying and
// offering gold, and the way a horse not yet allowed only points at the trophy road.
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "data/config/Config.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "data/save/store/StoreData.h"
#include "data/tutorial/TutorialStepData.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ZMono.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZScrollRect.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/store/StoreManager.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/bundle/PurchaseBoosterBundlePopup.h"
#include "presentation/common/bundle/StoreMenuBundleDailyDealItemController.h"
#include "presentation/common/bundle/StoreMenuBundleItemIndexIndicatorUI.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/common/popups/NotEnoughResourcePopup.h"
#include "presentation/common/popups/PurchaseFailedPopup.h"
#include "presentation/common/popups/PurchaseItemPopup.h"
#include "presentation/common/popups/PurchaseSuccessPopup.h"
#include "presentation/lobby/booster/BoosterBundleItemView.h"
#include "presentation/lobby/store/StoreDailyDealItemView.h"
#include "presentation/lobby/store/StoreMenuController.h"
#include "presentation/lobby/store/StoreMenuTemplates.h"
#include "presentation/lobby/store/StoreProductItemView.h"
#include "support/framework/LogLines.h"

namespace lobbytest {
namespace {

using presentation::KitButton;
using ::testing::ElementsAre;

// Builds a daily deal priced in gold, with the id doubling as the fourth constructor argument. The
// reward is set afterwards because the constructor does not take it. The text cases pass a null
// reward, which is enough for price texts but not for a card on the page, since DealCard reads
// RewardData->Type.
std::shared_ptr<StoreDailyDealConfigData> Deal(const std::string& id, ProductPurchaseType type, int price,
                                               std::shared_ptr<const RewardData> reward) {
    auto deal = std::make_shared<StoreDailyDealConfigData>(id, StoreProductType::DailyDeal, type, id, "",
                                                           CurrencyData(CurrencyType::Gold, price));
    deal->RewardData = std::move(reward);
    return deal;
}

// The counterpart of Deal for the plain store products. The purchase type is fixed to VC, so it
// cannot stand for a free offer.
std::shared_ptr<StoreProductConfigData> Product(const std::string& id, int price,
                                                std::shared_ptr<const RewardData> reward) {
    auto product =
        std::make_shared<StoreProductConfigData>(id, StoreProductType::Product, ProductPurchaseType::VC, id,
                                                 "", CurrencyData(CurrencyType::Gold, price));
    product->RewardData = std::move(reward);
    return product;
}

// googletest makes a new fixture object per test, so each test gets its own LobbyWorld, and that
// world is already built when SetUp runs.
class StorePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Created only when no instance exists, so the tests never add a second one beside a
        // living one.
        if (!framework::ZMono::Instance())
            engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
    }
    // Every test on this fixture calls this before it touches the page.
    void Open() {
        lobby.Open(LobbyMenu::Store);
        lobby.Settle();
    }
    // The accessors dereference what they find without a check, and look it up anew on each call,
    // so none of them holds on to an object that was replaced.
    StoreMenuController& Page() { return *lobby.controller->MenuContainer()->StoreMenuController(); }
    StoreMenuView& View() { return *Page().View(); }
    StoreManager& Store() { return *lobby.Managers().Store(); }
    PopupManager& Popups() { return *lobby.Managers().Popup(); }
    int Gold() { return lobby.Managers().Currency()->Gold()->Value; }
    // Sets the balance and does not add to it: in the item popup test the gold is set to price -
    // 1, then to price, and paying the price leaves exactly 0.
    void SetGold(int value) { lobby.Managers().Currency()->UpdateGoldCoin(value, false); }
    // Finds the one popup of the given class under the lobby's popup container. The count is an
    // EXPECT because ASSERT cannot be used in a function that returns a value, and front() needs
    // at least one match, so the tests check OpenPopups() before they call this.
    template <class T>
    T& Popup() {
        auto popups = lobby.view->PopupContainer()->gameObject().GetComponentsInChildren<T>(true);
        EXPECT_EQ(popups.size(), 1u);
        return *popups.front();
    }
    // A tap as the player makes it, on a kit button shown at least a frame.
    void Tap(KitButton* button) {
        // An ASSERT inside a helper leaves only the helper. A failed Tap is reported, but the
        // calling test runs on with nothing clicked.
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->gameObject().activeInHierarchy());
        lobby.Frames(1);
        // The click event is raised directly, without a pointer, so whatever may lie over the
        // button plays no part. The drag test is the one that sends real pointer input.
        button->onClick().Invoke();
        lobby.Frames(2);
    }
    // Returns the first card whose reward has the given type. A renewal replaces the cards, so the
    // lookup has to be repeated after one. When nothing matches, the failure is recorded and the
    // first card is returned only because a reference must be.
    StoreDailyDealItemView& DealCard(RewardType type) {
        for (const auto& card : Page().DailyDealCards())
            if (card && card->Slot()->Config->RewardData->Type == type)
                return *card;
        ADD_FAILURE() << "no deal card";
        return *Page().DailyDealCards().front();
    }
    static std::string Text(framework::BorderedTextUIComponent* text) {
        return text && text->TextFace() ? text->TextFace()->text() : "<none>";
    }
    // Lists the names in the manager's own order. Compared with ElementsAre, this pins the exact
    // set, so one popup too many fails as surely as a missing one.
    std::vector<std::string> OpenPopups() {
        std::vector<std::string> out;
        for (auto* popup : Popups().PopupListOpened())
            out.push_back(popup->Name());
        return out;
    }

    LobbyWorld lobby;
};

// Needs no fixture, as only static text functions are called and no page is opened.
TEST(StoreTexts, PricesAmountsCountdownAndSupportMailReadAsThePlayerSeesThem) {
    const auto energy =
        Product("product_energy", 250, std::make_shared<EnergyRewardData>(EnergyType::Slot, 100));
    const auto goldDeal = Deal("deal", ProductPurchaseType::VC, 80, nullptr);
    const auto freeDeal = Deal("free", ProductPurchaseType::Free, 0, nullptr);
    struct Case {
        std::string got, want;
    };
    // Each row is checked with EXPECT, so one wrong text does not hide the others. The first timer
    // row is 93784 seconds: the full day of 86400 is dropped and the remaining 7384 read 02:03:04.
    // In the mail row "s 1" becomes s%201 and "p+2" becomes p%2B2.
    for (const Case& c : {
             Case{StoreProductItemView::PriceText(250), "250 <sprite=0>"},
             Case{StoreProductItemView::EnergyAmountText(100), "100 Energy"},
             Case{StoreProductItemView::CurrencyAmountText(5000), "5000 Gold"},
             Case{StoreDailyDealItemView::EnergyAmountText(5), "5 ENERGY"},
             Case{StoreDailyDealItemView::ReachTrophyText(120), "REACH TO <sprite=0> 120"},
             Case{PurchaseItemPopup::PriceText(*goldDeal), "80 <sprite=0>"},
             Case{PurchaseItemPopup::PriceText(*freeDeal), "FREE"},
             Case{PurchaseItemPopup::ReachTrophyText(45), "REACH 45 <sprite=0>"},
             Case{NotEnoughResourcePopup::PriceText(*energy), "BUY 250 <sprite=0>"},
             Case{NotEnoughResourcePopup::PriceText(*goldDeal), "BUY 80"},
             Case{NotEnoughResourcePopup::PriceText(*freeDeal), "FREE"},
             Case{PurchaseSuccessPopup::ProceedLabel(RewardType::Currency), "CONTINUE"},
             Case{PurchaseSuccessPopup::ProceedLabel(RewardType::Energy), "CONTINUE"},
             Case{PurchaseSuccessPopup::ProceedLabel(RewardType::Horse), "USE NOW"},
             Case{PurchaseSuccessPopup::ProceedLabel(RewardType::BoosterItem), ""},
             // The hours below a day; past the expiry the time shows without a sign.
             Case{StoreMenuView::FormatDailyDealTimer(86400 + 2 * 3600 + 3 * 60 + 4), "02:03:04"},
             Case{StoreMenuView::FormatDailyDealTimer(-5), "00:00:05"},
             Case{StoreMenuView::FormatDailyDealTimer(5 * 3600 + 7 * 60 + 9), "05:07:09"},
             // Every space, the trailing one too, as %20; a typed plus stays a plus.
             Case{PurchaseFailedPopup::SupportMailLink(Config::SUPPORT_MAIL_URL, "s 1", "p+2"),
                  "mailto:support@stridemix.example?subject=Session%20ID%3A%20s%201%2C%20Player%20ID%3A%20p%"
                  "2B2%20"
                  "&body="},
         }) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST_F(StorePageTest, ThePageHoldsOneCardPerOfferInItsSection) {
    Open();
    const StoreMenuModelData& data = Page().Model()->Record();
    // Adding a comparison adds 1 or 0, so each product raises at most one of the two counts. The
    // expected numbers come from the page's own record and follow the store config when it
    // changes.
    int gold = 0, energy = 0;
    for (const auto& product : data.StoreProductConfigDataList) {
        gold += product->RewardData->Type == RewardType::Currency;
        energy += product->RewardData->Type == RewardType::Energy;
    }
    // Without these two guards an empty product list would compare 0 with 0 below and pass without
    // showing anything.
    ASSERT_GT(gold, 0);
    ASSERT_GT(energy, 0);
    EXPECT_EQ(StoreMenuView::LiveChildCount(View().RTStoreCurrencyItemContainer()), gold);
    EXPECT_EQ(StoreMenuView::LiveChildCount(View().RTStoreEnergyItemContainer()), energy);
    EXPECT_EQ(Page().DailyDealCards().size(),
              data.StoreDailyDealGroupData->StoreDailyDealItemDataList.size());
    EXPECT_EQ(Page().BundleDealCardCount(), data.StoreBoosterDailyDealBundleGroupData->BundleDataList.size());
    // Five is written out here, unlike the counts above. The cards of folded offers are in this
    // list too, which is why it is 5 while only 2 are shown at first.
    EXPECT_EQ(Page().BoosterBundleCards().size(), 5u);
    for (auto* section :
         {View().Parts().DailyDealsSection, View().Parts().DailyDealBundlesSection,
          View().Parts().BoosterBundlesSection, View().Parts().EnergySection, View().Parts().CurrencySection})
        EXPECT_TRUE(section->gameObject().activeSelf()) << section->gameObject().name();
    // Sections follow one another down the scroll.
    EXPECT_GT(View().Parts().DailyDealsSection->anchoredPosition().y,
              View().Parts().EnergySection->anchoredPosition().y);
    // A larger y lies higher up, so the two comparisons together give the order deals, energy,
    // gold from top to bottom.
    EXPECT_GT(View().Parts().EnergySection->anchoredPosition().y,
              View().Parts().CurrencySection->anchoredPosition().y);
    // The first energy card as the player reads it.
    StoreProductItemView& card = *Page().ProductCards()[0];
    // The test relies on an energy pack coming first in ProductCards(). This has to be an ASSERT,
    // because the cast on the next line gives null for any other reward and is dereferenced
    // further down.
    ASSERT_EQ(card.Product()->RewardData->Type, RewardType::Energy);
    const auto* pack = dynamic_cast<const EnergyRewardData*>(card.Product()->RewardData.get());
    EXPECT_EQ(Text(card.Parts().Price), StoreProductItemView::PriceText(card.Product()->PriceData.Value));
    EXPECT_EQ(Text(card.Parts().Energy.Amount), StoreProductItemView::EnergyAmountText(pack->EnergyAmount));
    // A product card carries a block for each kind of reward and shows just the one that fits, so
    // the other two must be off.
    EXPECT_TRUE(card.Parts().Energy.Root->activeSelf());
    EXPECT_FALSE(card.Parts().Currency.Root->activeSelf());
    EXPECT_FALSE(card.Parts().Horse.Root->activeSelf());
    // A free deal sells on the green pill, a gold one on the buy pill.
    for (const auto& deal : Page().DailyDealCards())
        EXPECT_EQ(deal->Parts().Purchase->role(),
                  deal->Slot()->Config->ProductPurchaseType == ProductPurchaseType::Free
                      ? app::KitButtonRole::Go
                      : app::KitButtonRole::Buy);
}

TEST_F(StorePageTest, MoreOffersShowsEveryBundleAndLeavingTheStoreFoldsThemAgain) {
    Open();
    // Folding deactivates cards and does not remove them, so the active ones are counted and not
    // the length of the list.
    auto shown = [this] {
        int count = 0;
        for (engine::GameObject* card : Page().BoosterBundleCards())
            count += card->activeSelf();
        return count;
    };
    auto moreOffers = [this] { return View().GoMoreOffersContainer()->gameObject().activeSelf(); };
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(moreOffers());
    Tap(View().Parts().MoreOffers);
    EXPECT_EQ(shown(), 5);
    EXPECT_FALSE(moreOffers());
    // This is the step that folds the offers: the lobby goes from Store to another page.
    lobby.Lobby().ChangeLobbyMenu(LobbyMenu::Horse);
    lobby.Settle();
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(moreOffers());
    // Moving between other pages leaves it as it is.
    Tap(View().Parts().MoreOffers);
    // The lobby is still on Horse when the button is tapped, and Tap's active check passes, so the
    // store page stays active off screen. This move ends on Store but does not leave it, hence all
    // 5 cards remain shown.
    lobby.Lobby().ChangeLobbyMenu(LobbyMenu::Store);
    lobby.Settle();
    EXPECT_EQ(shown(), 5);
}

TEST_F(StorePageTest, AnUpwardDragOverTheCardsScrollsTheListAndLeavesTheLobbyOnTheStore) {
    Open();
    engine::RectTransform& content = *View().RtContent();
    const float start = content.anchoredPosition().y;
    // From the middle of the first deal card, where no button is.
    engine::Vec3 corners[4];
    // Corners 0 and 2 lie opposite each other, so the mean of their coordinates is the centre of
    // the card.
    dynamic_cast<engine::RectTransform&>(Page().DailyDealCards()[0]->transform()).GetWorldCorners(corners);
    engine::Vec2 p{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::InputInjector::PointerDown(p);
    lobby.Frames(1);
    // Twenty moves of 30 make 600 in all, with one frame after each so that the drag is handled
    // step by step. The check below asks for a little over half of that and so does not depend on
    // the exact distance scrolled.
    for (int i = 0; i < 20; ++i) {
        p.y += 30;
        engine::InputInjector::PointerMove(p);
        lobby.Frames(1);
    }
    engine::InputInjector::PointerUp(p);
    lobby.Settle();
    // Scrolling down the list raises the content, so its y grows with the drag.
    EXPECT_GT(content.anchoredPosition().y, start + 300);
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Store);
}

TEST_F(StorePageTest, ASnapRequestGlidesToTheEnergySectionOverASecondAndOtherKindsStayPut) {
    Open();
    engine::RectTransform& content = *View().RtContent();
    const float start = content.anchoredPosition().y;
    // A horse reward has no section to glide to. The wait of 1.2 seconds is longer than a whole
    // glide, so a wrong one would have shown by then.
    Store().StoreSnapToRewardSection(RewardType::Horse);
    lobby.Seconds(1.2);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, start);

    // The content has to rise by as much as the section lies below its top: a section at y -800
    // comes to the top when the content stands at 800.
    const float target = -View().Parts().EnergySection->anchoredPosition().y;
    // If the section were already at the top, the halfway checks below could not hold for any
    // glide.
    ASSERT_GT(target, start);
    Store().StoreSnapToRewardSection(RewardType::Energy);
    // Halfway through, the content must be strictly between start and target, which rules out both
    // a jump and a glide that has not begun.
    lobby.Seconds(0.5);
    EXPECT_GT(content.anchoredPosition().y, start);
    EXPECT_LT(content.anchoredPosition().y, target);
    // Together with the first half second this makes 1.05 seconds, just past the end of the glide.
    lobby.Seconds(0.55);
    EXPECT_NEAR(content.anchoredPosition().y, target, 0.5f);
}

TEST_F(StorePageTest, ARenewalRebuildsEveryCardAndLeavesNoneOfTheOldOnes) {
    Open();
    const int deals = StoreMenuView::LiveChildCount(View().RTStoreDailyDealsItemContainer());
    const int energy = StoreMenuView::LiveChildCount(View().RTStoreEnergyItemContainer());
    const int bundles = static_cast<int>(Page().BoosterBundleCards().size());
    // Kept only to compare addresses at the end. The object is not read again, since the renewal
    // removes it.
    engine::GameObject* oldCard = &Page().DailyDealCards()[0]->gameObject();
    // Two rounds, so that cards left over from the first renewal would add to the count in the
    // second.
    for (int renewal = 0; renewal < 2; ++renewal) {
        // Only the event is raised and the store's data stays the same, so every container must
        // end up with as many cards as before.
        framework::ZExtensions::Raise(Store().StoreDailyDealGroupUpdatedEvent, &Store(),
                                      framework::ZEventArgs{});
        lobby.Frames(1);
        // The counts taken before the loop come from LiveChildCount, while childCount is used
        // here, so an old card still attached to the container would make the numbers differ.
        EXPECT_EQ(View().RTStoreDailyDealsItemContainer()->childCount(), deals);
        EXPECT_EQ(View().RTStoreEnergyItemContainer()->childCount(), energy);
        EXPECT_EQ(View().RTStoreBundlesBoosterItemContainer()->childCount(), bundles);
    }
    EXPECT_NE(&Page().DailyDealCards()[0]->gameObject(), oldCard);
    // The rebuilt cards still hear the purchases: the relay reaches the new card.
    StoreDailyDealItemView& card = DealCard(RewardType::Energy);
    SetGold(10000);
    Tap(card.Parts().Purchase);
    ASSERT_THAT(OpenPopups(), ElementsAre("PurchaseItemPopup"));
    Tap(Popup<PurchaseItemPopup>().PurchaseButton());
    // The sale is recorded in the slot, and the card must follow by swapping its button for the
    // purchased mark.
    EXPECT_TRUE(card.Slot()->IsPurchased);
    EXPECT_TRUE(card.Parts().PurchasedContainer->activeSelf());
    EXPECT_FALSE(card.Parts().Purchase->gameObject().activeSelf());
}

TEST_F(StorePageTest, TheBundleDealCarouselPagesWithItsDotsAndABoughtBundleTurnsDisabledAndGoesLast) {
    Open();
    const auto& slots = Store().StoreBoosterDailyDealBundleGroupData()->BundleDataList;
    // The test needs a bundle to move behind another one, and size() - 2 below is unsigned and
    // would wrap round for a single slot.
    ASSERT_GE(slots.size(), 2u);
    // Draws the dots as text: "o" for the activated one, "." for the others and nothing for a
    // hidden one. With three bundles it reads "o.." at first and ".o." after one step to the
    // right.
    auto dots = [this] {
        std::string out;
        for (StoreMenuBundleItemIndexIndicatorUI* dot : View().Parts().Dots)
            out += !dot->gameObject().activeSelf() ? "" : dot->IsActivated() ? "o" : ".";
        return out;
    };
    // Looks the card up by product id on every call, so it still gives the right answer after the
    // cards have been rebuilt.
    auto buyable = [this](const std::string& productId) {
        return Page().BundleDealController(productId)->Card()->PurchaseButton()->State() !=
               app::KitButtonState::Disabled;
    };
    const std::string first = slots[0]->ProductId, second = slots[1]->ProductId;
    EXPECT_EQ(dots(), "o" + std::string(slots.size() - 1, '.'));
    Tap(View().Parts().Right);
    EXPECT_EQ(dots(), ".o" + std::string(slots.size() - 2, '.'));
    Tap(View().Parts().Left);
    EXPECT_EQ(dots(), "o" + std::string(slots.size() - 1, '.'));
    // The store's own panel is the ground of its bundle cards: no shadow under them.
    for (const auto& slot : slots)
        EXPECT_FALSE(Page().BundleDealController(slot->ProductId)->Card()->IsShadowShown());
    EXPECT_TRUE(buyable(first));
    EXPECT_TRUE(buyable(second));

    // A success of another product leaves the cards as they are.
    Page().OnStorePurchaseSuccess(&Store(), StorePurchaseSuccessEventArgs("dailydeal_energy_5"));
    // The handler was called directly, with no purchase behind it, so this covers only that it
    // compares the product id before it disables a card.
    EXPECT_TRUE(buyable(first));

    // Bought through its popup: disabled, price kept, moved behind the others; the other card stays.
    const auto bundle = slots[0]->ConfigData;
    // Exactly the price, so the purchase goes through without the offer of more gold.
    SetGold(bundle->PriceData.Value);
    // The reference is used again after the purchase, which works because a sale changes the card
    // in place. Only a renewal replaces it.
    BoosterBundleItemView& card = *Page().BundleDealController(first)->Card();
    const std::string price = card.PriceText();
    Tap(card.PurchaseButton());
    ASSERT_THAT(OpenPopups(), ElementsAre("PurchaseBoosterBundlePopup"));
    Tap(Popup<PurchaseBoosterBundlePopup>().PurchaseButton());
    EXPECT_TRUE(slots[0]->IsPurchased);
    EXPECT_FALSE(buyable(first));
    EXPECT_EQ(card.PriceText(), price);
    EXPECT_TRUE(buyable(second));
    // Sibling indices start at 0, so the last of three cards has index 2.
    EXPECT_EQ(Page().BundleDealCard(first)->transform().GetSiblingIndex(),
              static_cast<int>(slots.size()) - 1);
    // Raised by code and not through Tap, so that the handler itself has to refuse a bundle
    // already bought.
    card.PurchaseButton()->onClick().Invoke();
    lobby.Frames(2);
    EXPECT_TRUE(OpenPopups().empty()) << "a bought bundle opens nothing";

    // Rebuilt with the slot already bought, the card starts disabled and after the others.
    framework::ZExtensions::Raise(Store().StoreBoosterDailyDealBundleUpdatedEvent, &Store(),
                                  framework::ZEventArgs{});
    // From here on `card` may point to a card that has been replaced, so the checks below go
    // through the product id.
    lobby.Frames(1);
    EXPECT_EQ(View().RTStoreBundlesDailyDealItemContainer()->childCount(), static_cast<int>(slots.size()));
    EXPECT_FALSE(buyable(first));
    EXPECT_TRUE(buyable(second));
    EXPECT_EQ(Page().BundleDealCard(first)->transform().GetSiblingIndex(),
              static_cast<int>(slots.size()) - 1);
}

TEST_F(StorePageTest, AGoldDealOpensThePurchasePopupThenShowsPurchasedAndChargesItsPrice) {
    Open();
    StoreDailyDealItemView& card = DealCard(RewardType::Horse);
    const int price = card.Slot()->Config->PriceData.Value;
    SetGold(price);  // exactly enough
    Tap(card.Parts().Purchase);
    ASSERT_THAT(OpenPopups(), ElementsAre("PurchaseItemPopup"));
    PurchaseItemPopup& item = Popup<PurchaseItemPopup>();
    EXPECT_EQ(Text(item.PurchaseButton()->caption()), PurchaseItemPopup::PriceText(*card.Slot()->Config));
    // The popup shows one of its two buttons. The test with the locked horse expects the opposite
    // pair.
    EXPECT_FALSE(item.ReachTrophyButton()->gameObject().activeSelf());
    // The horse's statistics, a row each, as its record has them.
    const auto* horseReward = dynamic_cast<const HorseRewardData*>(card.Slot()->Config->RewardData.get());
    // The reward carries only the horse's id, so the statistics have to be fetched from the
    // matching record in the horse manager.
    ASSERT_TRUE(horseReward);
    std::shared_ptr<HorseItemData> record;
    for (const auto& horse : lobby.Managers().Horse()->HorseDataList())
        if (horse->Id == horseReward->HorseId)
            record = horse;
    ASSERT_TRUE(record && record->ConfigData);
    const auto& stats = record->ConfigData->HorseStatisticsDataList;
    ASSERT_FALSE(stats.empty());
    // The popup has a set of rows ready and hides those it does not need: with three statistics,
    // rows 0 to 2 are shown and any after them are off. The loop therefore runs over the rows and
    // not over the statistics.
    for (std::size_t i = 0; i < item.Content().Stats.size(); ++i) {
        const StorePopupStatRow& row = item.Content().Stats[i];
        ASSERT_EQ(row.Root->activeSelf(), i < stats.size());
        if (i < stats.size()) {
            EXPECT_EQ(Text(row.Value), std::to_string(stats[i].Value));
        }
    }
    Tap(item.PurchaseButton());
    // The gold equalled the price, so this also shows that having exactly enough is accepted.
    EXPECT_EQ(Gold(), 0);
    EXPECT_THAT(OpenPopups(), ElementsAre("PurchaseSuccessPopup"));
    EXPECT_TRUE(card.Slot()->IsPurchased);
    EXPECT_TRUE(card.Parts().PurchasedContainer->activeSelf());
    EXPECT_FALSE(card.Parts().Purchase->gameObject().activeSelf());
    EXPECT_EQ(Text(card.Parts().Price), PurchaseItemPopup::PriceText(*card.Slot()->Config))
        << "the price stays";
    PurchaseSuccessPopup& success = Popup<PurchaseSuccessPopup>();
    EXPECT_EQ(Text(success.ProceedButton()->caption()), "USE NOW");
    EXPECT_TRUE(success.FireWorks()->activeSelf());
    // "USE NOW" does more than close the popup: it makes the bought horse the active one, which
    // the last check reads from the horse manager.
    Tap(success.ProceedButton());
    EXPECT_TRUE(OpenPopups().empty());
    const auto* horse = dynamic_cast<const HorseRewardData*>(card.Slot()->Config->RewardData.get());
    EXPECT_EQ(lobby.Managers().Horse()->ActiveHorseData()->Id, horse->HorseId);
}

TEST_F(StorePageTest, TheItemPopupBuysWhatTheGoldCoversAndOffersTheRightGoldPackOtherwise) {
    Open();
    StoreDailyDealItemView& card = DealCard(RewardType::Energy);
    const int price = card.Slot()->Config->PriceData.Value;
    struct Case {
        int gold;
        bool bought;
    };
    // The refused purchase has to come first, because a sale hides the button and the same card
    // could not be tapped again. The two amounts sit on either side of the limit: for a price of
    // 80 they are 79 and 80.
    for (const Case& c : {Case{price - 1, false}, Case{price, true}}) {
        SCOPED_TRACE(c.gold);
        SetGold(c.gold);
        Tap(card.Parts().Purchase);
        ASSERT_THAT(OpenPopups(), ElementsAre("PurchaseItemPopup"));
        Tap(Popup<PurchaseItemPopup>().PurchaseButton());
        EXPECT_EQ(card.Slot()->IsPurchased, c.bought);
        if (c.bought) {
            EXPECT_EQ(Gold(), 0);
            // Energy bought for gold opens no success popup.
            EXPECT_TRUE(OpenPopups().empty());
        } else {
            // A refused purchase must leave the gold untouched.
            EXPECT_EQ(Gold(), c.gold);
            ASSERT_THAT(OpenPopups(), ElementsAre("NotEnoughResourcePopup"));
            NotEnoughResourcePopup& offer = Popup<NotEnoughResourcePopup>();
            // The popup's data holds the pack as the general item type, which is why a cast is
            // needed to reach its reward.
            const auto& pack = offer.Data()->StoreItemConfigData;
            const auto* reward = dynamic_cast<const StoreProductConfigData*>(pack.get());
            ASSERT_TRUE(reward);
            // The player wanted energy but is short of gold, so the pack on offer must contain
            // currency.
            EXPECT_EQ(reward->RewardData->Type, RewardType::Currency);
            EXPECT_EQ(Text(offer.PriceLabel()), NotEnoughResourcePopup::PriceText(*pack));
            // The next round expects the item popup to be the only one open, so the offer has to
            // be gone before it starts.
            Popups().HideAll();
            lobby.Frames(1);
        }
    }
}

TEST_F(StorePageTest, AHorseNotYetAllowedOnlyPointsAtTheTrophyRoadAndIsNeverGranted) {
    Open();
    // A deal for a horse the player may not buy yet, in place of the group's horse deal.
    std::shared_ptr<HorseItemData> locked;
    // The horse must have a trophy count above zero, since the card and the popup are both checked
    // for showing that number.
    for (const auto& horse : lobby.Managers().Horse()->HorseDataList())
        if (!horse->AllowPurchase && !horse->IsOwned &&
            lobby.Managers().Trophy()->GetHorsePurchaseTrophyCount(horse->Id) > 0) {
            locked = horse;
            break;
        }
    ASSERT_TRUE(locked);
    // The slots are edited in the store's own group, so the rebuilt page picks up the change from
    // there.
    auto group = Store().StoreDailyDealGroupData();
    for (auto& slot : group->StoreDailyDealItemDataList)
        if (slot->Config->RewardData->Type == RewardType::Horse) {
            // The slot's config and its ProductId are changed together so that both name the same
            // deal.
            slot->Config = Deal("dailydeal_locked", ProductPurchaseType::VC, 500,
                                std::make_shared<HorseRewardData>(locked->Id));
            slot->ProductId = "dailydeal_locked";
        }
    // The existing cards were built from the old config. The event makes the page build new ones,
    // so the card is looked up only afterwards.
    framework::ZExtensions::Raise(Store().StoreDailyDealGroupUpdatedEvent, &Store(), framework::ZEventArgs{});
    lobby.Frames(1);
    StoreDailyDealItemView& card = DealCard(RewardType::Horse);
    const int trophies = lobby.Managers().Trophy()->GetHorsePurchaseTrophyCount(locked->Id);
    EXPECT_FALSE(card.Parts().Purchase->gameObject().activeSelf());
    ASSERT_TRUE(card.Parts().ReachTrophyButton->gameObject().activeSelf());
    EXPECT_EQ(Text(card.Parts().ReachTrophy), StoreDailyDealItemView::ReachTrophyText(trophies));

    // Far more than the price of 500, so a lack of gold cannot be the reason the horse is not
    // sold.
    SetGold(100000);
    Tap(card.Parts().ReachTrophyButton);
    ASSERT_THAT(OpenPopups(), ElementsAre("PurchaseItemPopup"));
    PurchaseItemPopup& item = Popup<PurchaseItemPopup>();
    EXPECT_FALSE(item.PurchaseButton()->gameObject().activeSelf());
    ASSERT_TRUE(item.ReachTrophyButton()->gameObject().activeSelf());
    EXPECT_EQ(Text(item.ReachTrophyText()), "REACH " + std::to_string(trophies) + " <sprite=0>");
    // The trophy popup is followed through the log and not through the list of open popups.
    // Earlier lines may already name it, so the count is taken before the tap and must grow after
    // it.
    const int trophyRoad = testing_support::KeptLinesWith("TrophyProgressPopup");
    Tap(item.ReachTrophyButton());
    EXPECT_FALSE(Popups().IsPopupOpen("PurchaseItemPopup"));
    EXPECT_GT(testing_support::KeptLinesWith("TrophyProgressPopup"), trophyRoad);
    // Nothing may have been paid, unlocked, granted or marked as bought, although the player went
    // through the popup.
    EXPECT_EQ(Gold(), 100000);
    EXPECT_FALSE(locked->AllowPurchase);
    EXPECT_FALSE(locked->IsOwned);
    EXPECT_FALSE(card.Slot()->IsPurchased);
}

TEST_F(StorePageTest, AStoreLessonStepLiftsOnlyTheCardItPointsAtAndItsEndPutsItBack) {
    Open();
    using T = TutorialHighlightObjectType;
    // Builds the arguments of a step start with just the highlight list filled in. The parts of
    // the step left null are not needed for lifting a card.
    auto step = [](TutorialPartId part, std::vector<T> highlighted) {
        auto ui = std::make_shared<TutorialUIData>();
        ui->HighlightData = std::make_shared<TutorialHighlightData>();
        ui->HighlightData->ObjectTypeList = std::move(highlighted);
        auto data = std::make_shared<TutorialStepData>(1, TutorialStepState::InProgress, nullptr, nullptr);
        data->ConfigData = std::make_shared<TutorialStepConfigData>(1, true, nullptr, ui);
        return TutorialStepStartEventArgs{part, data};
    };
    struct Case {
        TutorialPartId part;
        std::vector<T> highlighted;
        // Empty when no card may be lifted. An empty optional is unequal to every value, so `type
        // == c.lifted` is then false for all three kinds.
        std::optional<RewardType> lifted;
    };
    TutorialManager& tutorial = *lobby.Managers().Tutorial();
    // The first two rows lift a card. The others each break one condition: no highlight at all, a
    // highlight that belongs to another lesson, and the right highlight in a lesson that is not
    // about the store. Part and highlight must both fit.
    for (const Case& c :
         {Case{TutorialPartId::StoreFreeReward, {T::StoreFreeDailyDealItemView}, RewardType::Currency},
          Case{TutorialPartId::StoreHorsePurchase, {T::StoreDailyDealHorseItemView}, RewardType::Horse},
          Case{TutorialPartId::StoreFreeReward, {}, std::nullopt},
          Case{TutorialPartId::StoreFreeReward, {T::StoreDailyDealHorseItemView}, std::nullopt},
          Case{TutorialPartId::HorseCondition, {T::StoreFreeDailyDealItemView}, std::nullopt}}) {
        SCOPED_TRACE(std::string(framework::EnumCodec::Name(c.part)) + " " +
                     std::to_string(c.highlighted.size()));
        // The event is raised by hand with a null sender, so no lesson has to run and each row
        // stands alone.
        tutorial.TutorialStepStartEvent.Raise(nullptr, step(c.part, c.highlighted));
        for (RewardType type : {RewardType::Currency, RewardType::Energy, RewardType::Horse}) {
            StoreDailyDealItemView& card = DealCard(type);
            EXPECT_EQ(card.IsRaised(), type == c.lifted) << static_cast<int>(type);
            if (type == c.lifted) {
                // The card gets a canvas of its own only while it is lifted. That canvas draws it
                // on the tutorial layer, apart from the rest of the page.
                auto* canvas = card.gameObject().GetComponent<engine::Canvas>();
                ASSERT_TRUE(canvas);
                EXPECT_EQ(canvas->sortingLayerName(), "Tutorial");
                EXPECT_EQ(canvas->sortingOrder(), 100);
            }
        }
        // The end of the step is raised for the same part. A frame passes before the canvases are
        // looked for, and the next row needs all the cards back in place.
        tutorial.TutorialStepCompleteEvent.Raise(nullptr, {c.part, nullptr});
        lobby.Frames(1);
        for (RewardType type : {RewardType::Currency, RewardType::Energy, RewardType::Horse})
            EXPECT_FALSE(DealCard(type).gameObject().GetComponent<engine::Canvas>());
    }
}

// Builds its own world, as the lesson has to be handed to the constructor, and so repeats the
// setup of the fixture.
TEST(StoreFreeRewardLesson, TheFreeDealIsClaimedAtOnceAfterTheLessonHearsTheTap) {
    using tutorialtest::Click;
    using tutorialtest::Default;
    // The lesson waits for a click on a button of this name, so the free deal's button must carry
    // it. That is checked once the card is found.
    const std::string button = StoreDailyDealItemView::TutorialFreeRewardButtonName;
    LobbyWorld lobby("02 - Lobby", {{"StoreFreeReward", true, Default(), {{Default(), Click(button)}}}});
    if (!framework::ZMono::Instance())
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
    lobby.Open(LobbyMenu::Store);
    lobby.Settle();
    ASSERT_TRUE(TutorialHelper::IsTutorialActive());
    StoreMenuController& page = *lobby.controller->MenuContainer()->StoreMenuController();
    // Searched by purchase type and not by reward, because being free is what makes this the
    // lesson's card.
    StoreDailyDealItemView* card = nullptr;
    for (const auto& deal : page.DailyDealCards())
        if (deal->Slot()->Config->ProductPurchaseType == ProductPurchaseType::Free)
            card = deal.get();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Parts().Purchase->gameObject().name(), button);

    // Both subscriptions write to the same list, which is what lets the test compare the order of
    // tutorial and popup events. It is declared before them, so it outlives the handlers that
    // refer to it.
    std::vector<std::string> trail;
    auto steps = lobby.Managers().Tutorial()->TutorialStepCompleteEvent.Subscribe(
        [&trail](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) {
            trail.push_back("step done");
        });
    auto shows = lobby.Managers().Popup()->ShowPopupEvent.Subscribe(
        [&trail](PopupManager*, const PopupShowEventArgs& e) { trail.push_back(e.Popup->Name()); });
    const int gold = lobby.Managers().Currency()->Gold()->Value;
    const auto* reward = dynamic_cast<const CurrencyRewardData*>(card->Slot()->Config->RewardData.get());
    ASSERT_TRUE(reward);
    // The key must be absent at first, or finding it at the end would prove nothing about this
    // claim.
    ASSERT_FALSE(engine::Preferences::HasKey("DailyR_Touch"));
    // Started only after the subscriptions are in place, so no event of the lesson can be missed.
    lobby.Managers().Tutorial()->StartPart();
    ASSERT_TRUE(TutorialHelper::IsStepInProgress(TutorialPartId::StoreFreeReward, 1));
    lobby.Frames(1);
    card->Parts().Purchase->onClick().Invoke();
    lobby.Frames(2);
    // The lesson's step ends before the first popup appears. No PurchaseItemPopup is in the list,
    // as a free deal is claimed straight from the card.
    EXPECT_THAT(trail, ElementsAre("step done", "ProcessingPurchasePopup", "PurchaseSuccessPopup"));
    // The full reward arrives and nothing is taken off for the deal.
    EXPECT_EQ(lobby.Managers().Currency()->Gold()->Value, gold + reward->CurrencyData.Value);
    EXPECT_TRUE(card->Slot()->IsPurchased);
    EXPECT_TRUE(card->Parts().PurchasedContainer->activeSelf());
    EXPECT_TRUE(engine::Preferences::HasKey("DailyR_Touch")) << "the first-time event went out";
}

}  // namespace
}  // namespace lobbytest

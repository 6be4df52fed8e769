// Entering a derby over the real managers and the lobby's popup host: the play-level popup's gates
// decide its containers and start buttons, the multiplier steps round and takes cost and rewards with
// it, the booster selection lays its cards out in two sections, offers the gift a quarter second after
// it opens and starts the derby only when the horse may enter with a booster in hand, and the booster
// offer's tile and popup count down and follow the offer.
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/FeatureType.h"
#include "data/config/StarRank.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/derby/FormulaHelper.h"
#include "data/config/horse/HorseConditionData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "data/save/profile/ProfileData.h"
#include "data/save/trophy/TrophyData.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "framework/data/UtcDateTime.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/ManagerServices.h"
#include "managers/derby/DerbyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/boosteroffer/BoosterGiftPopup.h"
#include "presentation/common/boosteroffer/PurchaseBoosterPopup.h"
#include "presentation/common/boosterselect/BoosterSelectionPopup.h"
#include "presentation/common/playlevel/PlayLevelPopup.h"
#include "presentation/common/widgets/BoosterDailyDealOfferUI.h"
#include "presentation/lobby/LobbyTestWorld.h"
#include "presentation/lobby/booster/BoosterItemView.h"
#include "presentation/lobby/hud/ProfileHUDItemView.h"

namespace lobbytest {
namespace {

using testing::ElementsAre;

// A world-space rectangle held as its lower corner plus width and height, the form that both the
// overlap checks and the tap position are worked out from.
struct Box {
    float x, y, w, h;
};

// Turns a component's four world corners into a Box. Corners 0 and 2 lie diagonally opposite, so
// their difference gives width and height. The cast to a reference throws std::bad_cast when the
// component does not sit on a RectTransform, so this helper is for UI components.
Box Rect(engine::Component& component) {
    engine::Vec3 c[4];
    dynamic_cast<engine::RectTransform&>(component.transform()).GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The comparisons are strict, so boxes that merely share an edge do not count as overlapping: with
// a at x 0 and width 10 and b at x 10, the test 10 < 10 fails.
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A finger on the middle of the rectangle, as the player taps it: whatever takes the touch there
// takes it (a game button clicks a little after the release).
void TapOn(engine::Component& component) {
    const Box r = Rect(component);
    const engine::Vec2 p{r.x + r.w / 2, r.y + r.h / 2};
    engine::InputInjector::PointerDown(p);
    // The frame between press and release lets the input system see the pointer down before it
    // goes up again.
    LobbyWorld::Frames(1);
    engine::InputInjector::PointerUp(p);
    LobbyWorld::Frames(12);
}

// Invokes the click handler directly, with no pointer and no hit test, so it shows what a button
// does but not whether a finger can reach it; TapOn covers that. A failed ASSERT returns from this
// helper only: the test is marked as failed, yet the calling test body goes on.
void Press(presentation::KitButton* button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->gameObject().activeInHierarchy());
    button->button()->onClick.Invoke();
    LobbyWorld::Frames(2);
}

// Fixture that opens a real lobby for each test and reaches the managers through it. The tests
// change manager state first and then open a popup, because the popup is expected to reflect the
// state it was opened with.
class DerbyEntryTest : public ::testing::Test {
protected:
    explicit DerbyEntryTest(const std::string& scene = "02 - Lobby") : lobby(scene) {
        // ZMono is looked up through a global instance, so it is created only when no earlier test
        // has left one behind.
        if (!framework::ZMono::Instance())
            engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        lobby.Open();
        lobby.Settle();
        // The lobby's own first showing may offer the gift; start from no popup.
        Popups().HideAll();
        // The loop walks a copy of the list, because hiding a popup may change the manager's own
        // list of open popups while it is being iterated.
        for (auto* popup : std::vector<framework::IZPopup*>(Popups().PopupListOpened()))
            Popups().Hide(popup->Name());
        // Holding three of the first booster keeps the gift for players without boosters from
        // opening over the popups under test. Tests that want the gift set the counts back to zero
        // themselves.
        Boosters().BoosterItemDataList().front()->UpdateCount(3);
        lobby.Frames(2);
    }
    // The clock is global and the countdown test fixes it, so real time is restored here whatever
    // way a test ends; otherwise later tests would run on a frozen clock.
    ~DerbyEntryTest() override { engine::Clock::UseSystem(); }

    AppManagerContainer& Managers() { return lobby.Managers(); }
    PopupManager& Popups() { return *Managers().Popup(); }
    BoosterManager& Boosters() { return *Managers().Booster(); }
    DerbyManager& Derby() { return *Managers().Derby(); }
    HorseManager& Horses() { return *Managers().Horse(); }
    ProfileManager& Profile() { return *Managers().Profile(); }

    // Finds an open popup by name and casts it to its concrete type. The result is null both when
    // no such popup is open and when it has another type, so callers assert on it before use.
    template <class T>
    T* Open(const char* name) {
        for (framework::IZPopup* popup : Popups().PopupListOpened())
            if (popup->Name() == name)
                return dynamic_cast<T*>(popup);
        return nullptr;
    }
    // Gives the canvas sorting order of an open popup, or -1 when it is not open, which fails a
    // comparison with an expected order of 100 or more.
    int Order(const char* name) {
        for (framework::IZPopup* popup : Popups().PopupListOpened())
            if (popup->Name() == name)
                return popup->Canvas()->sortingOrder();
        return -1;
    }

    // The first derby of the configuration, copied with the classes given.
    std::shared_ptr<DerbyConfigData> DerbyWithClasses(std::vector<HorseClass> classes) {
        // The configuration's derby is shared with the managers, so the class list is changed on a
        // copy. Mode, rewards and the rest stay those of the real first derby.
        auto derby = std::make_shared<DerbyConfigData>(*Derby().DerbyConfigDataList().front());
        derby->AllowedHorseClassList = std::move(classes);
        return derby;
    }
    // Works out the expected carrot cost with the game's own formula, from the active horse's
    // consumption data, its carrot limit, the derby mode and the multiplier. The tests thus follow
    // configuration changes instead of carrying fixed costs.
    int CostAt(const DerbyConfigData& derby, int multiplier) {
        const auto horse = Horses().ActiveHorseData();
        return FormulaHelper::GetMultipliedHorseCarrotConsume(
            horse->ConfigData->HorseCarrotConsumeData,
            horse->GetConditionData(HorseConditionType::Carrot)->ValueLimit, derby.DerbyMode, multiplier);
    }
    // Opens the popup through the derby manager, as the game does, and gives it two frames before
    // looking it up. Returns null if it did not open.
    PlayLevelPopup* ShowPlayLevel(const std::shared_ptr<const DerbyConfigData>& derby) {
        Derby().ShowPlayLevelPopup(framework::PopupType::Default, derby);
        lobby.Frames(2);
        return Open<PlayLevelPopup>(PlayLevelPopup::PopupName);
    }

    LobbyWorld lobby;
};

// Runs through all sixteen combinations of four gates and checks each container against a boolean
// expression of them, so a container that depends on the wrong gate shows up in at least one case.
TEST_F(DerbyEntryTest, ThePlayLevelGatesDecideTheContainersAndTheStartButtons) {
    const HorseClass own = Horses().ActiveHorseData()->ConfigData->HorseClass;
    // Picks a class that is sure to differ from the horse's own: Class3 for a Class4 horse, Class4
    // for any other.
    const HorseClass other = own == HorseClass::Class4 ? HorseClass::Class3 : HorseClass::Class4;
    // The gates: m is the multiplier feature switched on, d the derby mode unlocked, c the horse's
    // class allowed, s enough carrots for a single run.
    struct Case {
        bool m, d, c, s;
    };
    std::vector<Case> cases;
    // Each bit of the counter is one gate, from 8 for m down to 1 for s. For example 13 is binary
    // 1101, which gives multiplier on, mode unlocked, class not allowed and carrots enough.
    for (int bits = 0; bits < 16; ++bits)
        cases.push_back({(bits & 8) != 0, (bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0});
    for (const Case& g : cases) {
        SCOPED_TRACE(testing::Message() << "M" << g.m << " D" << g.d << " C" << g.c << " S" << g.s);
        auto derby = DerbyWithClasses({g.c ? own : other});
        Profile().SetFeatureState(FeatureType::Multiplier,
                                  g.m ? FeatureState::Active : FeatureState::Inactive);
        Profile().SetDerbyModeState(derby->DerbyMode,
                                    g.d ? DerbyModeState::Active : DerbyModeState::Inactive);
        // The cost depends on the derby's mode, so it is worked out anew for each case. Setting
        // the carrots to the cost or to one less tests the border itself: a comparison off by one
        // would fail here.
        const int cost = CostAt(*derby, 1);
        // At exactly the cost the horse may run.
        Horses().UpdateActiveHorseCondition(HorseConditionType::Carrot, g.s ? cost : cost - 1);
        PlayLevelPopup* popup = ShowPlayLevel(derby);
        ASSERT_TRUE(popup);
        // The class complaint needs an unlocked mode. While the mode is locked, only the unlock
        // information is shown, even if the class is wrong as well.
        for (const auto& low : popup->LowClassContainers())
            EXPECT_EQ(low->activeSelf(), g.d && !g.c);
        EXPECT_EQ(popup->GameModeUnlockInfoContainer()->activeSelf(), !g.d);
        EXPECT_EQ(popup->MultiplierRewardContainer()->activeSelf(), g.m);
        EXPECT_EQ(popup->MultiplierNormalStaminaContainer()->activeSelf(), g.m && g.s);
        EXPECT_EQ(popup->MultiplierLowStaminaContainer()->activeSelf(), g.m && !g.s);
        EXPECT_EQ(popup->NonMultiplierRewardContainer()->activeSelf(), !g.m);
        EXPECT_EQ(popup->NonMultiplierNormalStaminaContainer()->activeSelf(), !g.m && g.s);
        EXPECT_EQ(popup->NonMultiplierLowStaminaContainer()->activeSelf(), !g.m && !g.s);
        // Changing the horse is offered whenever the class is wrong, also in a locked mode, unlike
        // the class complaint above.
        EXPECT_EQ(popup->ChangeHorseButton()->gameObject().activeSelf(), !g.c);
        // Class and mode decide whether the normal start can be pressed. Carrots play no part
        // here, since they already choose between the normal and the low-stamina container.
        EXPECT_EQ(popup->MultiplierNormalStartButton()->button()->interactable(), g.c && g.d);
        EXPECT_EQ(popup->NonMultiplierNormalStartButton()->button()->interactable(), g.c && g.d);
        // The low-stamina starts are never switched off.
        EXPECT_TRUE(popup->MultiplierLowStartButton()->button()->interactable());
        EXPECT_TRUE(popup->NonMultiplierLowStartButton()->button()->interactable());
        // The popup is closed within each pass so that the next case opens it afresh and reads the
        // newly set gates.
        Popups().Hide(PlayLevelPopup::PopupName);
        lobby.Frames(1);
    }
}

TEST_F(DerbyEntryTest, ThePlayLevelPopupShowsTheHorseTheClassAndTheTrophiesTheModeNeeds) {
    auto derby = DerbyWithClasses({HorseClass::Class3, HorseClass::Class4});
    Profile().SetDerbyModeState(derby->DerbyMode, DerbyModeState::Inactive);
    Horses().UpdateActiveHorseCondition(HorseConditionType::Carrot, 35);
    PlayLevelPopup* popup = ShowPlayLevel(derby);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->HorseNameText(), Horses().ActiveHorseData()->Name);
    // Two classes are allowed, yet the text carries a single sprite.
    EXPECT_EQ(popup->RequiredClassText(), "Class <sprite=2>");
    EXPECT_EQ(popup->StaminaText(), "35/100");
    const int unlock = Managers().Trophy()->GetGameModeUnlockTrophyCount(derby->DerbyMode);
    // Both trophy texts are built from the trophy manager's numbers, so the test holds for any
    // unlock threshold and any starting trophy count.
    EXPECT_EQ(popup->ReachTrophyText(),
              "You need to reach " + std::to_string(unlock) + " <sprite=0> to play");
    EXPECT_EQ(
        popup->YouHaveTrophyText(),
        "You have " + std::to_string(Managers().Trophy()->TrophyData()->TotalTrophyCount) + " <sprite=0>");
    // A locked mode shows no class complaint even for a wrong class.
    EXPECT_FALSE(popup->LowClassContainers().front()->activeSelf());
}

TEST_F(DerbyEntryTest, TheMultiplierStepsRoundAndTakesTheCostAndTheRewardsWithIt) {
    auto derby = DerbyWithClasses({Horses().ActiveHorseData()->ConfigData->HorseClass});
    Profile().SetFeatureState(FeatureType::Multiplier, FeatureState::Active);
    Profile().SetDerbyModeState(derby->DerbyMode, DerbyModeState::Active);
    // Carrots for exactly two runs put the border inside the cycle: x1 and x2 show the normal
    // start, x3 the low-stamina one.
    Horses().UpdateActiveHorseCondition(HorseConditionType::Carrot, CostAt(*derby, 2));
    PlayLevelPopup* popup = ShowPlayLevel(derby);
    ASSERT_TRUE(popup);
    std::vector<std::string> baseRewards;
    for (const auto& reward : derby->RewardDataList) {
        const auto* gold = dynamic_cast<const CurrencyRewardData*>(reward.get());
        // A reward that is not a currency gives an empty string here. The first three must be
        // currencies, because std::stoi below throws on an empty string.
        baseRewards.push_back(gold ? std::to_string(gold->CurrencyData.Value) : "");
    }
    ASSERT_GE(baseRewards.size(), 3u);
    struct Step {
        int factor;
        bool normal;  // the horse holds carrots for x2, not for x3
    };
    // Each pass checks the current factor and then presses the button, so the fourth entry proves
    // that x3 is followed by x1 again. A base reward of 100 would read +100, +200, +300 and +100.
    for (const Step& step : {Step{1, true}, Step{2, true}, Step{3, false}, Step{1, true}}) {
        SCOPED_TRACE(step.factor);
        EXPECT_EQ(popup->MultiplierText(), "x" + std::to_string(step.factor));
        EXPECT_EQ(Derby().GetDerbyMultiplier(), step.factor);
        const std::string cost = std::to_string(CostAt(*derby, step.factor));
        // The popup carries the cost in four places, and all of them must change together whether
        // or not their container is in sight.
        EXPECT_THAT(popup->CostTexts(), ElementsAre(cost, cost, cost, cost));
        for (int i = 0; i < 3; ++i) {
            const std::string shown = "+" + std::to_string(std::stoi(baseRewards[i]) * step.factor);
            // The rewards of both layouts are compared, although only one of them is visible while
            // the multiplier feature is on.
            EXPECT_EQ(popup->MultiplierRewardTexts()[i], shown);
            EXPECT_EQ(popup->NonMultiplierRewardTexts()[i], shown);
        }
        EXPECT_EQ(popup->MultiplierNormalStaminaContainer()->activeSelf(), step.normal);
        EXPECT_EQ(popup->MultiplierLowStaminaContainer()->activeSelf(), !step.normal);
        Press(popup->ChangeMultiplierButton());
    }
    // The next popup opens at one time again.
    Popups().Hide(PlayLevelPopup::PopupName);
    // The fourth press above left the factor at x2, so reading x1 here shows that it is reset and
    // not merely carried over.
    popup = ShowPlayLevel(derby);
    EXPECT_EQ(popup->MultiplierText(), "x1");
}

TEST_F(DerbyEntryTest, TheBoosterSelectionLaysTheCardsOutInTwoSectionsAboveThePlayLevelPopup) {
    auto derby = DerbyWithClasses({Horses().ActiveHorseData()->ConfigData->HorseClass});
    PlayLevelPopup* level = ShowPlayLevel(derby);
    ASSERT_TRUE(level);
    // Takes the player's way into the selection, through the start button, where later tests ask
    // the booster manager for it directly.
    Press(level->NonMultiplierNormalStartButton());
    auto* selection = Open<BoosterSelectionPopup>(BoosterSelectionPopup::PopupName);
    ASSERT_TRUE(selection);
    EXPECT_TRUE(Popups().IsPopupOpen(PlayLevelPopup::PopupName)) << "it stays beneath";
    int diamonds = 0, commons = 0;
    // The conditional picks one of the two counters itself, and the increment then applies to it.
    // Any rank other than Diamond counts as common, so the two always add up to the whole list.
    for (const auto& item : Boosters().BoosterItemDataList())
        (item->ConfigData->RankConfigData->Rank == StarRank::Diamond ? diamonds : commons)++;
    EXPECT_EQ(selection->CommonBoosterItemContainer()->childCount(), commons);
    EXPECT_EQ(selection->DiamondBoosterItemContainer()->childCount(), diamonds);
    ASSERT_EQ(selection->BoosterItems().size(), static_cast<std::size_t>(commons + diamonds));
    // Only the active booster is chosen; every unlocked card that holds boosters can be played, its
    // play button beside the select button of a card not chosen.
    int selected = 0;
    for (const auto& card : selection->BoosterItems()) {
        const auto& booster = *card->Data().BoosterItemData;
        const bool chosen = card->Data().BoosterItemState == BoosterItemState::Selected;
        selected += chosen ? 1 : 0;
        EXPECT_EQ(card->IsSelectedShown(), chosen);
        // A locked card is checked for its selection mark only; the rules for the play and select
        // buttons below hold for unlocked boosters.
        if (!booster.IsUnlocked)
            continue;
        EXPECT_EQ(card->PlayButton()->gameObject().activeInHierarchy(), booster.Count > 0);
        EXPECT_EQ(card->SelectButton()->gameObject().activeInHierarchy(), !chosen);
        if (!chosen && booster.Count > 0) {
            const Box select = Rect(*card->SelectButton());
            const Box play = Rect(*card->PlayButton());
            // Touching edges are accepted: the select button may end exactly where the play button
            // begins.
            EXPECT_LE(select.x + select.w, play.x) << "side by side, not over each other";
        }
    }
    EXPECT_EQ(selected, 1);
    // The sorting order rises by 100 with each popup in the stack, which puts the selection at 200
    // above this one. The gift popup's test expects 300 for the third.
    EXPECT_EQ(Order(PlayLevelPopup::PopupName), 100);
    EXPECT_EQ(Order(BoosterSelectionPopup::PopupName), 200);
    // Back leaves the play-level popup open.
    selection->OnHUDBtnBackClicked();
    lobby.Frames(2);
    EXPECT_FALSE(Popups().IsPopupOpen(BoosterSelectionPopup::PopupName));
    EXPECT_TRUE(Popups().IsPopupOpen(PlayLevelPopup::PopupName));
    lobby.Frames(1);
    // The popup object is still read after it has closed: hiding takes away its cards, not the
    // popup itself.
    EXPECT_EQ(selection->CommonBoosterItemContainer()->childCount(), 0) << "the cards go with the hide";
}

TEST_F(DerbyEntryTest, ALockedModeAndAClassNotAllowedLeaveTheChangeButtonInSightAndAloneUnderTheFinger) {
    // Stake at 30 trophies: the mode still locked and the horse's class not among the allowed.
    const HorseClass own = Horses().ActiveHorseData()->ConfigData->HorseClass;
    auto derby = DerbyWithClasses({own == HorseClass::Class4 ? HorseClass::Class3 : HorseClass::Class4});
    Profile().SetDerbyModeState(derby->DerbyMode, DerbyModeState::Inactive);
    PlayLevelPopup* popup = ShowPlayLevel(derby);
    ASSERT_TRUE(popup);
    lobby.Frames(30);
    ASSERT_TRUE(popup->GameModeUnlockInfoContainer()->activeInHierarchy());
    ASSERT_TRUE(popup->ChangeHorseButton()->gameObject().activeInHierarchy());
    // Both are active at once in this state, so the layout has to keep them apart; otherwise the
    // unlock information would cover the button or take its touch.
    EXPECT_FALSE(
        Overlap(Rect(*popup->ChangeHorseButton()), Rect(popup->GameModeUnlockInfoContainer()->transform())));
    // The trophies' texts take no tap of a button under them.
    TapOn(*popup->YouHaveTrophyLettering());
    TapOn(*popup->ReachTrophyLettering());
    EXPECT_TRUE(Popups().IsPopupOpen(PlayLevelPopup::PopupName));
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Home);
    // The same tap on the button itself closes the popup and moves the lobby to the horse menu,
    // which also shows that the taps before it could have had an effect.
    TapOn(*popup->ChangeHorseButton());
    lobby.Frames(2);
    EXPECT_FALSE(Popups().IsPopupOpen(PlayLevelPopup::PopupName));
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Horse);
}

TEST_F(DerbyEntryTest, AtItsFirstOpeningEveryButtonOfTheBoosterSelectionTakesItsTap) {
    auto derby = DerbyWithClasses({Horses().ActiveHorseData()->ConfigData->HorseClass});
    Profile().SetDerbyModeState(derby->DerbyMode, DerbyModeState::Active);
    Horses().UpdateActiveHorseCondition(HorseConditionType::Carrot, 100);
    // No booster offer, so the avatar has its place in the heads-up display.
    if (Boosters().ActiveBoosterItemOfferData)
        Boosters().ActiveBoosterItemOfferData->UpdateIsUnlocked(true);
    // With every booster unlocked and two of each in hand, each card not chosen offers both a
    // select and a play button, and a start that spends one leaves a count that can be told from
    // an untouched one.
    for (const auto& item : Boosters().BoosterItemDataList()) {
        item->UpdateIsUnlocked(true);
        item->UpdateCount(2);
    }
    ShowPlayLevel(derby);
    Boosters().ShowBoosterSelectionPopup(framework::PopupType::MenuPopup, derby);
    lobby.Settle();
    auto* selection = Open<BoosterSelectionPopup>(BoosterSelectionPopup::PopupName);
    ASSERT_TRUE(selection);

    // The avatar opens the profile above.
    ProfileHUDItemView* avatar = selection->HUDView()->ProfileItemView();
    ASSERT_FALSE(selection->DailyDealOfferUI()->Visible()) << "no booster offer: the avatar shows";
    {
        ASSERT_TRUE(avatar->gameObject().activeInHierarchy());
        TapOn(*avatar);
        EXPECT_TRUE(Popups().IsPopupOpen(PopupName::PROFILE_POPUP_NAME));
        Popups().Hide(PopupName::PROFILE_POPUP_NAME);
        lobby.Settle();
    }

    // A card not chosen: select makes its booster the active one; play on another starts the derby
    // with that card's own booster.
    std::vector<BoosterItemView*> others;
    // Keeps plain pointers to the cards, which are valid only while the selection is open.
    for (const auto& card : selection->BoosterItems())
        if (card->Data().BoosterItemState == BoosterItemState::Normal &&
            card->Data().BoosterItemData->Count > 0)
            others.push_back(card.get());
    ASSERT_GE(others.size(), 2u);
    // The booster data is kept in a local because the cards go when the derby starts and the popup
    // closes, while the counts are read after that.
    const auto chosen = others[0]->Data().BoosterItemData;
    TapOn(*others[0]->SelectButton());
    EXPECT_EQ(Boosters().ActiveBoosterItemData()->BoosterType, chosen->BoosterType);
    EXPECT_EQ(others[0]->Data().BoosterItemState, BoosterItemState::Selected);
    const auto played = others[1]->Data().BoosterItemData;
    ASSERT_TRUE(others[1]->PlayButton()->gameObject().activeInHierarchy());
    TapOn(*others[1]->PlayButton());
    EXPECT_EQ(Boosters().ActiveBoosterItemData()->BoosterType, played->BoosterType);
    // Play spends one of this card's two boosters. The booster selected just before keeps both, so
    // the start must have switched to the played card's booster first.
    EXPECT_EQ(played->Count, 1) << "the booster of the card played is the one spent";
    EXPECT_EQ(chosen->Count, 2);
    EXPECT_FALSE(Popups().IsPopupOpen(BoosterSelectionPopup::PopupName));
}

TEST_F(DerbyEntryTest, APlayerWithoutBoostersIsOfferedTheGiftAQuarterSecondAfterTheSelectionOpens) {
    // With no boosters the gift must come; a single one is enough to hold it back.
    for (const int held : {0, 1}) {
        SCOPED_TRACE(held);
        for (const auto& item : Boosters().BoosterItemDataList())
            item->UpdateCount(0);
        Boosters().BoosterItemDataList().front()->UpdateCount(held);
        auto derby = DerbyWithClasses({Horses().ActiveHorseData()->ConfigData->HorseClass});
        ShowPlayLevel(derby);
        Boosters().ShowBoosterSelectionPopup(framework::PopupType::MenuPopup, derby);
        // The two waits enclose the quarter second: nothing at 0.2 seconds, the gift at 0.3.
        lobby.Seconds(0.2);
        EXPECT_FALSE(Popups().IsPopupOpen(BoosterGiftPopup::PopupName));
        lobby.Seconds(0.1);
        EXPECT_EQ(Popups().IsPopupOpen(BoosterGiftPopup::PopupName), held == 0);
        if (held == 0) {
            EXPECT_EQ(Order(BoosterGiftPopup::PopupName), 300);
            auto* gift = Open<BoosterGiftPopup>(BoosterGiftPopup::PopupName);
            const auto reward = ConfigRepositoryContainer::Instance()
                                    .BoosterConfig()
                                    ->GetBoosterGiftData()
                                    ->BoosterItemRewardData;
            EXPECT_EQ(gift->CountText(), "x" + std::to_string(reward->BoosterItemCount));
            Press(gift->CollectButton());
            EXPECT_FALSE(Popups().IsPopupOpen(BoosterGiftPopup::PopupName));
            int count = 0;
            // All counts were set to zero for this pass, so the amount found now must come from
            // the gift alone. If the type were not in the list, count would stay 0 and the check
            // would fail.
            for (const auto& item : Boosters().BoosterItemDataList())
                if (item->BoosterType == reward->BoosterType)
                    count = item->Count;
            EXPECT_EQ(count, reward->BoosterItemCount);
        }
        Popups().Hide(BoosterSelectionPopup::PopupName);
        Popups().Hide(PlayLevelPopup::PopupName);
        lobby.Frames(2);
    }
}

// The start rules in both scenes: the derby starts only when the horse may enter and the chosen
// booster has an item; from the lobby through InitiateDerby, in the game scene through StartNextDerby.
class DerbyStartTest : public DerbyEntryTest, public testing::WithParamInterface<std::string> {
protected:
    // The base constructor has already opened the lobby by the time the services are saved, so the
    // saved copy is the set in use with the lobby running.
    DerbyStartTest() : DerbyEntryTest(GetParam()), _saved(ManagerServices::Current()) {
        // The derby manager reads the scene and asks for scene changes through its services.
        ManagerServices services = _saved;
        const std::string scene = GetParam();
        // The scene name is captured by value, as this function is called long after the
        // constructor's local has gone.
        services.CurrentScene = [scene] { return scene; };
        // Scene changes are written down instead of carried out, so the lobby stays loaded for the
        // checks. The function holds a pointer to this fixture and must not outlive it.
        services.ChangePresentationState = [this](const std::string& to, bool) {
            sceneRequests.push_back(to);
        };
        ManagerServices::Use(services);
    }
    // The saved services go back before the fixture's members are destroyed, so nothing can call
    // into sceneRequests once it is gone.
    ~DerbyStartTest() override { ManagerServices::Use(_saved); }

    std::vector<std::string> sceneRequests;

private:
    ManagerServices _saved;
};

TEST_P(DerbyStartTest, PlayingACardStartsTheDerbyOnlyWithCarrotsAndABoosterInHand) {
    const bool lobbyScene = GetParam() == "02 - Lobby";
    struct Case {
        bool carrots, booster, starts;
    };
    // The first two cases lack one condition each, so each rule is seen to block the start alone;
    // the third meets both.
    for (const Case& c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "carrots " << c.carrots << " booster " << c.booster);
        auto derby = DerbyWithClasses({Horses().ActiveHorseData()->ConfigData->HorseClass});
        Profile().SetDerbyModeState(derby->DerbyMode, DerbyModeState::Active);
        Horses().UpdateActiveHorseCondition(HorseConditionType::Carrot, c.carrots ? 100 : 0);
        const auto active = Boosters().ActiveBoosterItemData();
        active->UpdateCount(c.booster ? 2 : 0);
        // In the game scene a derby is already current: the one just played.
        Derby().CurrentDerbyConfigData = lobbyScene ? nullptr : derby;
        // Counts requests to start a derby within the running scene, which only the game scene is
        // expected to make.
        int rebuilds = 0;
        auto token = Derby().StartDerbyRequestedEvent.Subscribe(
            [&](DerbyManager*, const framework::ZEventArgs&) { ++rebuilds; });
        ShowPlayLevel(derby);
        Boosters().ShowBoosterSelectionPopup(framework::PopupType::MenuPopup, derby);
        lobby.Frames(2);
        auto* selection = Open<BoosterSelectionPopup>(BoosterSelectionPopup::PopupName);
        ASSERT_TRUE(selection);
        // Calls the popup's handler directly. A card without boosters shows no play button, so the
        // case with none in hand could not be reached by a tap.
        selection->OnBoosterItemInitiateDerbyRequested(active);
        lobby.Frames(2);
        EXPECT_EQ(Popups().IsPopupOpen(BoosterSelectionPopup::PopupName), !c.starts);
        // Starting from two, a start leaves one, and a refused start leaves both. With none in
        // hand the count stays at 0 and does not go negative.
        EXPECT_EQ(active->Count, c.booster ? (c.starts ? 1 : 2) : 0) << "one item is spent per start";
        if (lobbyScene) {
            EXPECT_EQ(Derby().CurrentDerbyConfigData != nullptr, c.starts);
            EXPECT_EQ(sceneRequests,
                      c.starts ? std::vector<std::string>{"03 - Game"} : std::vector<std::string>{});
        } else {
            EXPECT_TRUE(sceneRequests.empty()) << "the next derby starts without a scene change";
        }
        EXPECT_EQ(rebuilds, !lobbyScene && c.starts ? 1 : 0);
        // The fixture lives through all three cases, so the recorded requests are emptied and the
        // popups and current derby cleared before the next one.
        sceneRequests.clear();
        Popups().Hide(BoosterSelectionPopup::PopupName);
        Popups().Hide(PlayLevelPopup::PopupName);
        Derby().CurrentDerbyConfigData = nullptr;
        lobby.Frames(2);
    }
}

// The name function is needed because the scene names contain spaces and a hyphen, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(BothScenes, DerbyStartTest, testing::Values("02 - Lobby", "03 - Game"),
                         [](const auto& info) { return info.param == "02 - Lobby" ? "Lobby" : "Game"; });

TEST_F(DerbyEntryTest, TheOfferTileCountsDownOnTheHeartbeat) {
    EXPECT_EQ(BoosterDailyDealOfferUI::TimerText(3661), "Offer ends in \n01:01:01");
    // Hours wrap at 24 and days are not shown, so 25 hours read as 01:00:00.
    EXPECT_EQ(BoosterDailyDealOfferUI::TimerText(25 * 3600), "Offer ends in \n01:00:00");
    const auto now = engine::Clock::UtcNow();
    // With the clock fixed, the time left is exactly 3661 seconds when the tile is first shown,
    // however long the setup takes.
    engine::Clock::SetFixed(now);
    auto group = std::make_shared<StoreBoosterOfferGroupData>();
    group->ExpirationDate = framework::UtcDateTime::FromSysTime(now + std::chrono::seconds(3661));
    auto* parent = engine::RectTransform::Create("Host", &lobby.view->transform());
    BoosterDailyDealOfferUI* tile = BoosterDailyDealOfferUI::Create(parent, {0, 0});
    tile->SetData(std::make_shared<BoosterDailyDealOfferUIData>(group, nullptr));
    tile->Show();
    EXPECT_EQ(tile->TimerLabel(), "Offer ends in \n01:01:01");
    // Moves the fixed clock to 3659 seconds left, which is 01:00:59; the wait that follows is long
    // enough for a heartbeat of one second to refresh the label.
    engine::Clock::Advance(std::chrono::seconds(2));
    lobby.Seconds(1.05);
    EXPECT_THAT(tile->TimerLabel(), testing::AnyOf("Offer ends in \n01:00:59", "Offer ends in \n01:01:00"));
    tile->Hide();
    engine::Clock::Advance(std::chrono::seconds(60));
    lobby.Seconds(2);
    // Sixty more seconds would leave 3599, or 00:59:59. The first 18 characters reach just past
    // the hour, so an hour still reading 01 proves that the label was not refreshed.
    EXPECT_EQ(tile->TimerLabel().substr(0, 18), "Offer ends in \n01:") << "a hidden tile stops counting";
    EXPECT_NE(tile->TimerLabel(), "Offer ends in \n00:59:59");
}

TEST_F(DerbyEntryTest, TheBuyOneBoosterPopupShowsItsTextsAndClosesWhenTheOfferMovesToAnotherBooster) {
    EXPECT_EQ(PurchaseBoosterPopup::PriceText(3, 250), "BUY 3\n<sprite=0> 250");
    // The name is put in capitals and its space becomes a line break.
    EXPECT_EQ(PurchaseBoosterPopup::BoosterName("Color Haze"), "COLOR\nHAZE");
    EXPECT_EQ(PurchaseBoosterPopup::RemainingText(3723), "Ends in 1h 2m 3s ");
    // A part that is zero is left out, except for the seconds: 3600 gives hours and seconds
    // without minutes.
    EXPECT_EQ(PurchaseBoosterPopup::RemainingText(3600), "Ends in 1h 0s ");
    EXPECT_EQ(PurchaseBoosterPopup::RemainingText(59), "Ends in 59s ");

    const auto items = Boosters().BoosterItemDataList();
    // The offer is made for the last booster and the first one serves as the different booster, so
    // the events below can tell the two apart.
    const auto& offered = items.back();
    const auto& other = items.front();
    auto offer = std::make_shared<StoreBoosterOfferConfigData>("offer", StoreProductType::BoosterOffer,
                                                               ProductPurchaseType::VC, "Offer", "",
                                                               CurrencyData(CurrencyType::Gold, 400));
    offer->RewardData = std::make_shared<BoosterItemRewardData>(offered->BoosterType, 2);
    Boosters().ShowPurchaseBoosterPopup(framework::PopupType::Modal, offer);
    lobby.Frames(2);
    auto* popup = Open<PurchaseBoosterPopup>(PurchaseBoosterPopup::PopupName);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PriceLabel(), "BUY 2\n<sprite=0> 400");
    EXPECT_EQ(popup->NameLabel(), PurchaseBoosterPopup::BoosterName(offered->ConfigData->Name));
    EXPECT_EQ(popup->IsUnlockNoteShown(), !offered->IsUnlocked);
    if (Boosters().BoosterStoreOfferGroupData()) {
        // Only the start of the text is checked, since the remaining time runs on. Searching
        // backwards from position 0 can match only at the very beginning.
        EXPECT_EQ(popup->RemainingLabel().rfind("Ends in ", 0), 0u);
    }

    // The manager's event is raised by hand, so the popup reacts as if the store offer had been
    // updated. An event with the same booster's id must leave the popup open; one with another id
    // closes it.
    framework::ZExtensions::Raise(Boosters().BoosterItemStoreOfferUpdatedEvent, &Boosters(),
                                  BoosterItemStoreOfferUpdatedEventArgs{offered->Id});
    lobby.Frames(1);
    EXPECT_TRUE(Popups().IsPopupOpen(PurchaseBoosterPopup::PopupName)) << "a renewal for the same booster";
    framework::ZExtensions::Raise(Boosters().BoosterItemStoreOfferUpdatedEvent, &Boosters(),
                                  BoosterItemStoreOfferUpdatedEventArgs{other->Id});
    lobby.Frames(1);
    EXPECT_FALSE(Popups().IsPopupOpen(PurchaseBoosterPopup::PopupName));

    // A plain booster product ignores the offer.
    auto product =
        std::make_shared<StoreProductConfigData>("plain", StoreProductType::Product, ProductPurchaseType::VC,
                                                 "Plain", "", CurrencyData(CurrencyType::Gold, 100));
    // The same booster is sold, but as a plain product. The event that closed the offer's popup
    // must leave this one open, so it is the kind of product and not the booster that decides.
    product->RewardData = std::make_shared<BoosterItemRewardData>(offered->BoosterType, 1);
    Boosters().ShowPurchaseBoosterPopup(framework::PopupType::Modal, product);
    lobby.Frames(2);
    framework::ZExtensions::Raise(Boosters().BoosterItemStoreOfferUpdatedEvent, &Boosters(),
                                  BoosterItemStoreOfferUpdatedEventArgs{other->Id});
    lobby.Frames(1);
    EXPECT_TRUE(Popups().IsPopupOpen(PurchaseBoosterPopup::PopupName));
}

}  // namespace
}  // namespace lobbytest

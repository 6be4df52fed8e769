// The home page: one card per derby configuration in the derby manager's order, each filled from its
// configuration in its mode's colours, whose Play asks for the play-level popup of that derby; the page's
// own Play leads to the booster page; during the derby introduction the taps are reported as the Sprint
// card's and the Play button carries the tutorial's name.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/reward/RewardData.h"
#include "data/save/RepositoryContainer.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "framework/core/ZExtensions.h"
#include "managers/derby/DerbyManager.h"
#include "managers/derby/PlayLevelPopupData.h"
#include "managers/popup/PopupManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "presentation/common/widgets/TrophyProgressInfoComponent.h"
#include "presentation/lobby/home/DerbyModeItemView.h"
#include "presentation/lobby/home/HomeMenuController.h"
#include "support/managers/ManagerTestShared.h"

namespace lobbytest {
namespace {

std::string Hex(engine::Color c) {
    // The cast cuts off the fraction, so half is added first to round to the nearest byte. 0x2D is
    // 45 and is held as about 0.17647; multiplied back it may come out just under 45, and a bare
    // cast would then print 2C.
    auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

class HomePageTest : public ::testing::Test {
protected:
    // The chain is dereferenced unchecked, so call this only once the lobby is open.
    HomeMenuController& Home() { return *lobby.controller->MenuContainer()->HomeMenuController(); }
    DerbyModeItemView& Card(std::size_t i) { return *Home().DerbyModeItems().at(i)->View(); }

    LobbyWorld lobby;
};

TEST_F(HomePageTest, EachDerbyHasACardWithItsModeDistanceRoundsRewardsBadgesAndColours) {
    lobby.Open();
    lobby.Frames(2);
    struct Case {
        const char* caption;
        const char* distance;
        // Rewards stand in finishing order: first, second, third place.
        std::vector<std::string> rewards;
        // Entry n is the badge of class n + 1, so {false, false, true, true} means a derby open to
        // the third and fourth classes only.
        std::vector<bool> badges;
        const char* background;
        const char* inner;
        const char* outline;
        const char* captionBorder;
    };
    // The packaged derbies, in their configured order.
    const std::vector<Case> cases{{"Sprint",
                                   "1200m",
                                   {"300", "150", "75"},
                                   {true, true, true, true},
                                   "#2DB6ED",
                                   "#148DEE",
                                   "#2852CC",
                                   "#0C57B4"},
                                  {"Grand Prix",
                                   "1500m",
                                   {"600", "300", "150"},
                                   {true, true, true, true},
                                   "#F30445",
                                   "#B90132",
                                   "#831857",
                                   "#8F0026"},
                                  {"Stake",
                                   "1800m",
                                   {"900", "450", "225"},
                                   {false, true, true, true},
                                   "#CC39FD",
                                   "#8C16B4",
                                   "#532396",
                                   "#52127A"},
                                  {"Furlong",
                                   "2000m",
                                   {"1400", "700", "350"},
                                   {false, false, true, true},
                                   "#F9942B",
                                   "#C0680C",
                                   "#A2623B",
                                   "#984F04"}};
    // The loop below indexes the page's cards by the table's length, so a differing count has to
    // end the test here.
    ASSERT_EQ(Home().DerbyModeItems().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.caption);
        DerbyModeItemView& card = Card(i);
        EXPECT_EQ(card.ModeCaption(), c.caption);
        EXPECT_EQ(card.DistanceText(), c.distance);
        // The round count is the same for all four derbies, which is why the table has no column
        // for it.
        EXPECT_EQ(card.RoundCountText(), "3");
        EXPECT_EQ(card.RewardTexts(), c.rewards);
        EXPECT_EQ(card.ShownClassBadges(), c.badges);
        EXPECT_EQ(Hex(card.Background()->color()), c.background);
        EXPECT_EQ(Hex(card.InnerBackground()->color()), c.inner);
        EXPECT_EQ(Hex(card.Outline()->color()), c.outline);
        EXPECT_EQ(Hex(card.ModeCaptionText()->TextBorder()->color()), c.captionBorder);
        // The object's name is built from the mode name without the blank. Only "Grand Prix"
        // differs from its caption, hence the special case for index 1. The tutorial finds the
        // Sprint card's button by such a name, Btn_Play_Sprint.
        EXPECT_EQ(card.PlayButton()->gameObject().name(),
                  std::string("Btn_Play_") + (i == 1 ? "GrandPrix" : std::string(c.caption)));
    }
}

TEST_F(HomePageTest, TheModeCaptionPutsABlankBeforeEachInnerCapital) {
    struct Case {
        const char* name;
        const char* caption;
    };
    // The short names pin down the edge of the rule: a capital in second place gets no blank, so
    // "AB" stays whole and "ABC" is split only before the C. An empty name gives an empty caption.
    for (const Case& c :
         {Case{"GrandPrix", "Grand Prix"}, Case{"Sprint", "Sprint"}, Case{"Furlong", "Furlong"},
          Case{"ABC", "AB C"}, Case{"AB", "AB"}, Case{"", ""}, Case{"OneTwoThree", "One Two Three"}})
        EXPECT_EQ(DerbyModeItemView::ModeCaptionOf(c.name), c.caption) << c.name;
}

TEST_F(HomePageTest, ACardShowsZeroForRewardsThatAreNotGoldAndOnlyTheBadgesOfItsClasses) {
    lobby.Open();
    lobby.Frames(2);
    // A derby paying energy for second place, open to the second and fourth classes only.
    auto sprint = ConfigRepositoryContainer::Instance().DerbyConfig()->GetDerbyConfigData("derby_sprint_01");
    // The packaged derby is copied because the configuration is shared by everything that reads
    // the repository. The dereferenced cast requires this derby to be of the normal mode.
    auto derby = std::make_shared<NormalModeDerbyConfigData>(
        *std::dynamic_pointer_cast<const NormalModeDerbyConfigData>(sprint));
    // The entry is replaced rather than edited, since the copied list can still point at the
    // reward objects of the packaged derby. The amount of 50 must not appear on the card: energy
    // is not gold, so second place reads "0".
    derby->RewardDataList.at(1) = std::make_shared<EnergyRewardData>(EnergyType::Slot, 50);
    DerbyModeItemView* view = DerbyModeItemView::Build(nullptr);
    // The classes are handed over next to the derby, not taken from it, so the badges can be
    // tested with a gap: classes 2 and 4 give {false, true, false, true}.
    auto card = LobbyMvc::Initialize<DerbyModeItemController, DerbyModeItemModel>(
        std::make_shared<DerbyModeItemModelData>(
            derby, std::vector<HorseClass>{HorseClass::Class2, HorseClass::Class4}),
        view);
    card->Show();
    EXPECT_EQ(view->RewardTexts(), (std::vector<std::string>{"300", "0", "75"}));
    EXPECT_EQ(view->ShownClassBadges(), (std::vector<bool>{false, true, false, true}));
    // This card was made by the test and is not one of the page's own, so the test has to end it
    // itself.
    card->DeInit();
}

TEST_F(HomePageTest, ACardsPlayAsksForThePlayLevelPopupOfItsDerby) {
    lobby.Open();
    // The stand-ins take over from the lobby's own popup host, which the lobby hands over as it shows.
    lobby.world.HostPopups();
    lobby.Frames(2);
    // Two different cards are tapped, Stake and then Sprint, so a popup that was given a fixed
    // derby or kept the previous one would be noticed.
    for (std::size_t i : {2u, 0u}) {
        DerbyModeItemView& card = Card(i);
        lobby.Tap(card.PlayButton());
        PopupManager& popups = lobby.world.Popups();
        ASSERT_TRUE(popups.IsPopupOpen("PlayLevelPopup"));
        auto* popup = dynamic_cast<managers_testing::StandInPopup*>(popups.CurrentPopup());
        ASSERT_TRUE(popup);
        auto record = std::dynamic_pointer_cast<PlayLevelPopupData>(popup->Data);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->DerbyConfigData, Home().DerbyModeItems()[i]->Model()->DerbyConfigData());
        EXPECT_EQ(record->DerbyMultiplier, 1);
        // The popup has to be closed before the next round; otherwise IsPopupOpen would be true
        // from the first tap and say nothing about the second.
        popups.HideAll();
        lobby.Frames(2);
    }
    // Asking opens nothing else: the page stays.
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Home);
}

TEST_F(HomePageTest, ThePagesPlayLeadsToTheBoosterPageAndTheTrophyRoadShowsItsCurrentLevel) {
    lobby.Open();
    lobby.Settle();
    TrophyProgressInfoComponent* trophy = Home().View()->TrophyProgressInfo();
    ASSERT_TRUE(trophy && trophy->Visible());
    // The expected total comes from the same road level the widget shows, so a changed
    // configuration does not break the test. The leading "0/" relies on a save without trophies.
    const TrophyLevelDataPtr level = TrophyProgressInfoComponent::CurrentLevelOfRoad();
    ASSERT_TRUE(level && level->ConfigData);
    EXPECT_EQ(trophy->ProgressValueText(), "0/" + std::to_string(level->ConfigData->RequiredTrophyCount));
    lobby.Tap(Home().View()->PlayButton());
    // The lobby's menu value is checked right after the tap, while the page index is read only
    // once the lobby has settled.
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Booster);
    lobby.Settle();
    EXPECT_EQ(lobby.PageIndex(), 3);
}

TEST_F(HomePageTest, TheWinsStillNeededRoundUpAndNeedAPayingFirstPlace) {
    struct Case {
        int required;
        float count;
        int perWin;
        int games;
    };
    // With 40 required and 12 held, 28 are missing, which at 10 a win is 2.8 and so 3 games; 31
    // held leaves 9, still one whole game. A reached goal needs 0, and so does a win that pays
    // nothing, where a division would be by zero.
    for (const Case& c : {Case{40, 12, 10, 3}, Case{40, 30, 10, 1}, Case{40, 31, 10, 1}, Case{40, 40, 10, 0},
                          Case{10, 0, 0, 0}})
        EXPECT_EQ(TrophyProgressInfoComponent::RequiredGames(c.required, c.count, c.perWin), c.games)
            << c.required << " " << c.count << " " << c.perWin;
}

// A derby introduction whose first step waits for the Sprint card's Play, its next for the page's Play.
class HomeTutorialTest : public ::testing::Test {
protected:
    // Each step is a pair: the action that starts it and the action that completes it. The click
    // that completes one step also starts the next, so a single tap moves the lesson on by two
    // states. The click names must match the names the buttons carry while the introduction runs.
    LobbyWorld lobby{"02 - Lobby",
                     {{"IntroduceDerby",
                       true,
                       tutorialtest::Default(),
                       {{tutorialtest::Default(), tutorialtest::Click("Btn_Play_Sprint")},
                        {tutorialtest::Click("Btn_Play_Sprint"), tutorialtest::Click("Btn_Home_Play_Derby")},
                        {tutorialtest::Click("Btn_Home_Play_Derby"), tutorialtest::Default(1)}}}}};
    HomeMenuController& Home() { return *lobby.controller->MenuContainer()->HomeMenuController(); }
};

TEST_F(HomeTutorialTest, TappingAnyCardDuringTheIntroductionCountsAsTheSprintCardsFirstTouch) {
    lobby.Open();
    lobby.world.HostPopups();
    lobby.Managers().Tutorial()->StartPart();
    lobby.Frames(2);
    ASSERT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::IntroduceDerby), "IWW");
    EXPECT_EQ(Home().View()->PlayButton()->gameObject().name(), "Btn_Home_Play_Derby");
    // The key must be absent beforehand, or finding it after the tap would prove nothing.
    ASSERT_FALSE(engine::Preferences::HasKey("Play_Sprint_touch"));
    // The Stake card.
    lobby.Tap(Home().DerbyModeItems().at(2)->View()->PlayButton());
    // Stake was tapped, yet the key and the completed step are Sprint's. This lets a player who
    // picks another card still get past the first step.
    EXPECT_TRUE(engine::Preferences::HasKey("Play_Sprint_touch"));
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::IntroduceDerby), "CIW");
    EXPECT_TRUE(lobby.world.Popups().IsPopupOpen("PlayLevelPopup"));
    lobby.world.Popups().HideAll();
    lobby.Frames(2);
    lobby.Tap(Home().View()->PlayButton());
    // Only the first two steps are compared, because the third is completed by an action of its
    // own and its state is not the point here.
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::IntroduceDerby).substr(0, 2), "CC");
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Booster);
}

TEST_F(HomeTutorialTest, OnceTheIntroductionIsCompleteThePlayButtonKeepsItsOwnName) {
    // The saved part is changed through its pointer before Open, so the lobby comes up with the
    // introduction already finished.
    for (const auto& part :
         RepositoryContainer::Instance().Tutorial()->DataCollection()->TutorialPartDataList)
        if (part->Id == TutorialPartId::IntroduceDerby)
            part->State = TutorialPartState::Complete;
    // This also catches a loop that matched no part.
    ASSERT_TRUE(TutorialHelper::IsPartComplete(TutorialPartId::IntroduceDerby));
    lobby.Open();
    lobby.Frames(2);
    EXPECT_EQ(Home().View()->PlayButton()->gameObject().name(), "Play");
}

TEST_F(HomeTutorialTest, TheSprintCardAndThePlayButtonRiseOnlyForTheirOwnHighlight) {
    lobby.Open();
    lobby.Frames(2);
    // Builds a step that carries little beyond its highlight list, so the events can be raised by
    // hand without running the lesson.
    auto step = [](std::vector<TutorialHighlightObjectType> highlighted) {
        auto ui = std::make_shared<TutorialUIData>();
        ui->HighlightData = std::make_shared<TutorialHighlightData>();
        ui->HighlightData->ObjectTypeList = std::move(highlighted);
        auto data = std::make_shared<TutorialStepData>(1, TutorialStepState::InProgress, nullptr, nullptr);
        data->ConfigData = std::make_shared<TutorialStepConfigData>(1, true, nullptr, ui);
        return data;
    };
    TutorialManager& tutorial = *lobby.Managers().Tutorial();
    DerbyModeItemView& sprint = *Home().DerbyModeItems().at(0)->View();
    DerbyModeItemView& stake = *Home().DerbyModeItems().at(2)->View();
    tutorial.TutorialStepStartEvent.Raise(
        nullptr,
        {TutorialPartId::IntroduceDerby, step({TutorialHighlightObjectType::HomeMenuPlaySprintButton})});
    lobby.Frames(1);
    EXPECT_TRUE(sprint.IsRaised());
    // Both cards are the same view class, so this shows that only the Sprint card follows the
    // Sprint highlight.
    EXPECT_FALSE(stake.IsRaised());
    EXPECT_FALSE(Home().View()->IsPlayButtonRaised());
    tutorial.TutorialStepStartEvent.Raise(
        nullptr,
        {TutorialPartId::IntroduceDerby, step({TutorialHighlightObjectType::HomeMenuPlayDerbyButton})});
    lobby.Frames(1);
    // No complete event came in between: the start of a step that highlights something else is
    // enough to lower the Sprint card.
    EXPECT_FALSE(sprint.IsRaised());
    EXPECT_TRUE(Home().View()->IsPlayButtonRaised());
    // Another part's step changes nothing; the step's end lowers the button.
    tutorial.TutorialStepStartEvent.Raise(
        nullptr,
        {TutorialPartId::HorseCondition, step({TutorialHighlightObjectType::HomeMenuPlaySprintButton})});
    lobby.Frames(1);
    EXPECT_FALSE(sprint.IsRaised());
    EXPECT_TRUE(Home().View()->IsPlayButtonRaised());
    // The event carries no step data, so lowering the button cannot depend on it.
    tutorial.TutorialStepCompleteEvent.Raise(nullptr, {TutorialPartId::IntroduceDerby, nullptr});
    lobby.Frames(1);
    EXPECT_FALSE(Home().View()->IsPlayButtonRaised());
}

}  // namespace
}  // namespace lobbytest

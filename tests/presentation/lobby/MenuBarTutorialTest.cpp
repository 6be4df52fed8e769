// The menu bar during the tutorial: the buttons carry the names the tutorial's overlay finds them by,
// taps are reported as button clicks (with a first-time event for Store, Horse and Home), and an item a
// step highlights is lifted above the tutorial's dim, in whichever part the step belongs to, and back
// when the step ends.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/tutorial/TutorialStepData.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/ITutorialStepProcessor.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"

namespace lobbytest {
namespace {

// A step of a part that highlights these objects.
TutorialStepStartEventArgs Step(TutorialPartId part, std::vector<TutorialHighlightObjectType> highlighted) {
    auto ui = std::make_shared<TutorialUIData>();
    ui->HighlightData = std::make_shared<TutorialHighlightData>();
    ui->HighlightData->ObjectTypeList = std::move(highlighted);
    auto step = std::make_shared<TutorialStepData>(1, TutorialStepState::InProgress, nullptr, nullptr);
    step->ConfigData = std::make_shared<TutorialStepConfigData>(1, true, nullptr, ui);
    return {part, step};
}

class MenuBarTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        lobby.Open();
        lobby.Frames(2);
    }
    TutorialManager& Tutorial() { return *lobby.Managers().Tutorial(); }
    bool Raised(LobbyMenu menu) { return lobby.Item(menu).View()->IsRaised(); }
    void Start(const TutorialStepStartEventArgs& e) {
        Tutorial().TutorialStepStartEvent.Raise(nullptr, e);
        lobby.Frames(1);
    }

    LobbyWorld lobby;
};

TEST_F(MenuBarTutorialTest, WhileTheTutorialRunsTheButtonsCarryTheNamesItLooksFor) {
    ASSERT_TRUE(TutorialHelper::IsActive());
    for (LobbyMenu menu :
         {LobbyMenu::Store, LobbyMenu::Horse, LobbyMenu::Home, LobbyMenu::Booster, LobbyMenu::Settings}) {
        const std::string name = "Btn_Menu_Bar_" + std::string(framework::EnumCodec::Name(menu));
        EXPECT_EQ(lobby.Item(menu).View()->Button()->gameObject().name(), name);
        EXPECT_EQ(engine::GameObject::Find(name), &lobby.Item(menu).View()->Button()->gameObject());
    }
}

TEST_F(MenuBarTutorialTest, TheHighlightedItemRisesInEveryPartWhoseStepHighlightsIt) {
    using T = TutorialHighlightObjectType;
    struct Case {
        TutorialPartId part;
        T highlighted;
        LobbyMenu item;
    };
    // The packaged IntroduceDerby part points at Home right after a derby; it must be lit and take the
    // tap there as much as in the HorseCondition part.
    for (const Case& c :
         {Case{TutorialPartId::StoreFreeReward, T::StoreMenuBarItemView, LobbyMenu::Store},
          Case{TutorialPartId::StoreHorsePurchase, T::StoreMenuBarItemView, LobbyMenu::Store},
          Case{TutorialPartId::HorseCondition, T::HorseMenuBarItemView, LobbyMenu::Horse},
          Case{TutorialPartId::HorseCondition, T::HomeMenuBarItemView, LobbyMenu::Home},
          Case{TutorialPartId::IntroduceDerby, T::HomeMenuBarItemView, LobbyMenu::Home},
          Case{TutorialPartId::IntroduceMultiplier, T::StoreMenuBarItemView, LobbyMenu::Store}}) {
        SCOPED_TRACE(std::string(framework::EnumCodec::Name(c.part)) + " " +
                     std::string(framework::EnumCodec::Name(c.item)));
        Start(Step(c.part, {c.highlighted}));
        for (LobbyMenu menu :
             {LobbyMenu::Store, LobbyMenu::Horse, LobbyMenu::Home, LobbyMenu::Booster, LobbyMenu::Settings})
            EXPECT_EQ(Raised(menu), menu == c.item) << framework::EnumCodec::Name(menu);
        auto* canvas = lobby.Item(c.item).View()->gameObject().GetComponent<engine::Canvas>();
        ASSERT_TRUE(canvas);
        EXPECT_TRUE(canvas->overrideSorting());
        EXPECT_EQ(canvas->sortingLayerName(), "Tutorial");
        EXPECT_EQ(canvas->sortingOrder(), 100);
        Tutorial().TutorialStepCompleteEvent.Raise(nullptr, {c.part, nullptr});
        lobby.Frames(1);
        EXPECT_FALSE(Raised(c.item));
        EXPECT_FALSE(lobby.Item(c.item).View()->gameObject().GetComponent<engine::Canvas>());
    }
}

TEST_F(MenuBarTutorialTest, AStepThatHighlightsSomethingElseLowersARaisedItem) {
    Start(Step(TutorialPartId::IntroduceDerby, {TutorialHighlightObjectType::HomeMenuBarItemView}));
    ASSERT_TRUE(Raised(LobbyMenu::Home));
    Start(Step(TutorialPartId::IntroduceDerby, {TutorialHighlightObjectType::HomeMenuPlaySprintButton}));
    EXPECT_FALSE(Raised(LobbyMenu::Home));
    Start(Step(TutorialPartId::IntroduceDerby, {}));
    EXPECT_FALSE(Raised(LobbyMenu::Home));
}

// A part whose steps wait for taps on the menu bar, as the packaged lobby parts do.
class MenuBarTapTest : public ::testing::Test {
protected:
    LobbyWorld lobby{
        "02 - Lobby",
        {{"Core",
          true,
          tutorialtest::Default(),
          {{tutorialtest::Default(), tutorialtest::Click("Btn_Menu_Bar_Booster")},
           {tutorialtest::Click("Btn_Menu_Bar_Booster"), tutorialtest::Click("Btn_Menu_Bar_Home")}}}}};
};

TEST_F(MenuBarTapTest, AStepRunningBeforeTheBarIsShownStillLiftsItsItem) {
    // As when the lobby opens on a part's first step: the step started before the lobby was built.
    TutorialManager& tutorial = *lobby.Managers().Tutorial();
    tutorial.StartPart();
    ITutorialStepProcessor* step = tutorial.CurrentPartProcessor()->GetCurrentStepProcessor();
    ASSERT_TRUE(step && step->IsInProgress());
    step->StepData()->ConfigData =
        Step(TutorialPartId::IntroduceDerby, {TutorialHighlightObjectType::BoosterSelectionPopupBoosterItem,
                                              TutorialHighlightObjectType::HomeMenuBarItemView})
            .StepData->ConfigData;
    lobby.Open();
    lobby.Frames(2);
    EXPECT_TRUE(lobby.Item(LobbyMenu::Home).View()->IsRaised());
    EXPECT_FALSE(lobby.Item(LobbyMenu::Store).View()->IsRaised());
    // The step ends with its tap, and the item goes back under.
    lobby.Tap(lobby.Item(LobbyMenu::Booster).View()->Button());
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::Core), "CI");
    EXPECT_FALSE(lobby.Item(LobbyMenu::Home).View()->IsRaised());
}

TEST_F(MenuBarTapTest, TapsDuringAPartCompleteTheStepsWaitingForThoseButtons) {
    lobby.Open();
    lobby.Managers().Tutorial()->StartPart();
    lobby.Frames(2);
    ASSERT_TRUE(TutorialHelper::IsTutorialActive());
    ASSERT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::Core), "IW");
    ASSERT_FALSE(engine::Preferences::HasKey("Touch_Home"));

    // Booster sends no first-time event but still reports its click.
    lobby.Tap(lobby.Item(LobbyMenu::Booster).View()->Button());
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::Core), "CI");
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Booster);
    lobby.Tap(lobby.Item(LobbyMenu::Home).View()->Button());
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::Core), "CC");
    EXPECT_TRUE(engine::Preferences::HasKey("Touch_Home"));
    EXPECT_EQ(lobby.Lobby().LobbyMenu(), LobbyMenu::Home);
}

}  // namespace
}  // namespace lobbytest

namespace lobbytest {
namespace {

nlohmann::json MenuShow(const char* page) {
    return {{"Type", "MenuShow"}, {"MenuId", page}, {"ActionCount", 0}, {"ActionCountTarget", 1}};
}

// A part that starts when the Horse page has been shown, and whose first step waits for it again.
class PageShownReportTest : public ::testing::Test {
protected:
    LobbyWorld lobby{
        "02 - Lobby",
        {{"Core",
          false,
          MenuShow("Horse"),
          {{tutorialtest::Default(), MenuShow("Booster")}, {MenuShow("Booster"), MenuShow("Home")}}}}};
};

TEST_F(PageShownReportTest, TheTutorialHearsOfAPageOnlyOnceTheGlideToItHasLanded) {
    lobby.Open(LobbyMenu::Horse);
    lobby.Frames(3);
    // Still gliding from Home: nothing told yet.
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::Core), "RW");
    lobby.Settle();
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::Core), "IW");
    lobby.Tap(lobby.Item(LobbyMenu::Booster).View()->Button());
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::Core), "IW");
    lobby.Settle();
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::Core), "CI");
    // Settings has no page to land on: nothing is reported for it.
    lobby.Tap(lobby.Item(LobbyMenu::Settings).View()->Button());
    lobby.Settle();
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::Core), "CI");
}

}  // namespace
}  // namespace lobbytest

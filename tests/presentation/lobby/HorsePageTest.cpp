// The horse page's state: Main with the horse's panel and the slot machine, Selection while the horse
// list is open; its requests go up to the lobby, and any page change or new showing puts it back to Main.
#include <gmock/gmock.h>

#include "LobbyTestWorld.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZMono.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/horse/HorseMenuController.h"

namespace lobbytest {
namespace {

class HorsePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        lobby.Open(LobbyMenu::Horse);
        lobby.Settle();
    }
    HorseMenuController& Horse() { return *lobby.controller->MenuContainer()->HorseMenuController(); }

    LobbyWorld lobby;
};

TEST_F(HorsePageTest, ThePanelsRequestOpensTheListAndTheHeadsUpDisplaysBackLookUntilAnotherPageIsAsked) {
    ASSERT_EQ(Horse().MenuState(), HorseMenuState::Main);
    EXPECT_FALSE(Horse().IsHorseSelectionMenuShown());
    int relayed = 0;
    auto counted = lobby.controller->MenuContainer()->HorseSelectionMenuRequestedEvent.Subscribe(
        [&](const void*, const framework::ZEventArgs&) { ++relayed; });
    Horse().OnHorseSelectionMenuRequested(this, framework::ZEventArgs{});
    EXPECT_EQ(Horse().MenuState(), HorseMenuState::Selection);
    EXPECT_TRUE(Horse().IsHorseSelectionMenuShown());
    EXPECT_EQ(relayed, 1);
    EXPECT_TRUE(lobby.HUDView().IsHorseSelectionLook());
    // Asked again while open: the state holds and the list stays as it is.
    Horse().OnHorseSelectionMenuRequested(this, framework::ZEventArgs{});
    EXPECT_TRUE(Horse().IsHorseSelectionMenuShown());

    lobby.Tap(lobby.Item(LobbyMenu::Store).View()->Button());
    EXPECT_EQ(Horse().MenuState(), HorseMenuState::Main);
    EXPECT_FALSE(Horse().IsHorseSelectionMenuShown());
    EXPECT_FALSE(lobby.HUDView().IsHorseSelectionLook());
}

TEST_F(HorsePageTest, ShowingThePageAgainPutsItBackToMain) {
    Horse().RefreshMenuState(HorseMenuState::Selection);
    ASSERT_TRUE(Horse().IsHorseSelectionMenuShown());
    Horse().Hide();
    Horse().Show();
    EXPECT_EQ(Horse().MenuState(), HorseMenuState::Main);
    EXPECT_FALSE(Horse().IsHorseSelectionMenuShown());
}

TEST_F(HorsePageTest, ASlotSpinsEndReachesTheLobbyOutsideTheTutorialToo) {
    int relayed = 0;
    auto counted = lobby.controller->MenuContainer()->SlotSpinAnimationCompleteEvent.Subscribe(
        [&](const void*, const framework::ZEventArgs&) { ++relayed; });
    Horse().OnSlotSpinAnimationComplete();
    EXPECT_EQ(relayed, 1);
}

// A horse-condition lesson whose first step waits for the end of a slot spin.
class HorsePageSpinLessonTest : public ::testing::Test {
protected:
    LobbyWorld lobby{
        "02 - Lobby",
        {{"HorseCondition",
          true,
          tutorialtest::Default(),
          {{tutorialtest::Default(),
            {{"Type", "HorseConditionSlotAnimationComplete"}, {"ActionCount", 0}, {"ActionCountTarget", 1}}},
           {tutorialtest::Default(), tutorialtest::Default(1)}}}}};
};

TEST_F(HorsePageSpinLessonTest, TheEndOfARealSpinCompletesTheStepThatWaitsForIt) {
    engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
    // A hungry horse, so the machine takes the spin.
    for (const auto& condition : lobby.Managers().Horse()->ActiveHorseData()->HorseConditionDataList)
        if (condition && condition->Condition == HorseConditionType::Carrot)
            condition->Value = 0;
    lobby.Managers().Energy()->UpdateEnergy(EnergyType::Slot, 10, false);
    lobby.Open(LobbyMenu::Horse);
    lobby.Settle();
    lobby.Managers().Tutorial()->StartPart();
    lobby.Frames(2);
    ASSERT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::HorseCondition).substr(0, 1), "I");
    int relayed = 0;
    auto counted = lobby.controller->MenuContainer()->SlotSpinAnimationCompleteEvent.Subscribe(
        [&](const void*, const framework::ZEventArgs&) { ++relayed; });
    SlotController* slot = lobby.controller->MenuContainer()->SlotController();
    ASSERT_TRUE(slot && slot->View());
    lobby.Tap(slot->View()->PrepareButton());
    lobby.Seconds(3.5);
    EXPECT_EQ(relayed, 1);
    EXPECT_EQ(tutorialtest::TutorialWorld::Steps(TutorialPartId::HorseCondition).substr(0, 1), "C");
}

}  // namespace
}  // namespace lobbytest

// What the board rules hear from the authored tutorial through the application's answer, and what their
// reports do to it, from the first launch to the end of the tutorial.
#include <gtest/gtest.h>

#include "app/game/GameplayTutorialEvents.h"
#include "engine/platform/Preferences.h"
#include "support/managers/TutorialTestWorld.h"

namespace {

using tutorialtest::TutorialWorld;

// Walks the authored Core tutorial through GameplayTutorialEvents and checks both directions: what
// the board is told, and how its reports move the steps on. Text makes the optional switch cells
// comparable, as "column,row column,row" or "none" when there is no switch to make. Progress is
// followed by comparing the step string from TutorialWorld::Steps before and after a report. The
// second test sets a step's state directly to find out when the hint is released.
std::string Text(const std::optional<GameplayTutorialSwitchCells>& cells) {
    if (!cells)
        return "none";
    return std::to_string(cells->SelectedCell.ColumnIndex) + "," +
           std::to_string(cells->SelectedCell.RowIndex) + " " +
           std::to_string(cells->SwitchedCell.ColumnIndex) + "," +
           std::to_string(cells->SwitchedCell.RowIndex);
}

TEST(GameplayTutorialEventsTest, TheBoardFollowsTheCoreTutorialAndItsReportsMoveItOn) {
    TutorialWorld world;
    world.LoadData();
    world.StartManagers();
    // Lives through the restart below, so its answers must follow the current progress and not
    // what it saw first.
    app::GameplayTutorialEvents tutorial;
    const auto core = TutorialPartId::Core;

    // First launch: Core is ready, not started.
    EXPECT_TRUE(tutorial.IsTutorialActive());
    // Active already holds for a part that is ready; in progress needs StartPart.
    EXPECT_TRUE(tutorial.IsCoreTutorialPartActive());
    EXPECT_FALSE(tutorial.IsCoreTutorialPartInProgress());
    EXPECT_EQ(Text(tutorial.CurrentSwitchStepCells()), "none");
    EXPECT_TRUE(tutorial.IsHintHeld()) << "the derby's save point is still to come";

    world.Tutorial().StartPart();
    EXPECT_TRUE(tutorial.IsCoreTutorialPartInProgress());
    EXPECT_EQ(Text(tutorial.CurrentSwitchStepCells()), "none") << "a wait is no switch step";
    world.Tutorial().SkipWaitDurationTutorialStep();
    EXPECT_EQ(Text(tutorial.CurrentSwitchStepCells()), "3,5 3,6");
    // Kept as the reference: a wrong switch must leave it unchanged, the right one must alter it.
    const std::string atSwitch = TutorialWorld::Steps(core);

    // The rules report the tiles after the swap: the pressed tile stands on the other cell.
    tutorial.ReportSwitchStepAction({0, 0}, {1, 0});
    EXPECT_EQ(TutorialWorld::Steps(core), atSwitch) << "a switch elsewhere does not count";
    tutorial.ReportSwitchStepAction({3, 6}, {3, 5});
    const std::string afterSwitch = TutorialWorld::Steps(core);
    EXPECT_NE(afterSwitch, atSwitch);
    // The string has one character per step; index 0 is the wait, 1 the switch and 2 the board
    // fill.
    EXPECT_EQ(afterSwitch[1], 'C');
    EXPECT_EQ(Text(tutorial.CurrentSwitchStepCells()), "none") << "the next step waits for the board";
    tutorial.ReportBoardFillCompletedStepAction();
    EXPECT_EQ(TutorialWorld::Steps(core)[2], 'C');

    // Checked first, so that the key found afterwards can only come from the call between.
    EXPECT_FALSE(engine::Preferences::HasKey("Three_Tiles_Blast"));
    tutorial.SendFirstTimeUserEvent("Three_Tiles_Blast");
    EXPECT_TRUE(engine::Preferences::HasKey("Three_Tiles_Blast")) << "sent once per installation";

    // The game started again with every part finished.
    for (const auto& [id, part] : world.Tutorial().PartProcessorList())
        part->PartData()->CompleteAll();
    // Saved before the restart, so that the finished parts are there for the game that starts
    // again.
    TutorialWorld::Progress().Save();
    world.Restart();
    EXPECT_FALSE(tutorial.IsTutorialActive());
    EXPECT_FALSE(tutorial.IsCoreTutorialPartActive());
    EXPECT_FALSE(tutorial.IsHintHeld());
    EXPECT_EQ(Text(tutorial.CurrentSwitchStepCells()), "none");
}

TEST(GameplayTutorialEventsTest, TheHintShowsOnceTheCoreSavePointIsReached) {
    TutorialWorld world;
    world.LoadData();
    world.StartManagers();
    app::GameplayTutorialEvents tutorial;
    auto part = TutorialWorld::Progress().GetPartData(TutorialPartId::Core);
    ASSERT_NE(part, nullptr);
    // The loop overwrites this at each save point, so it ends on the last one in step order.
    TutorialStepDataPtr last;
    for (const auto& step : part->StepDataList)
        if (step->IsSavePoint())
            last = step;
    ASSERT_NE(last, nullptr);
    ASSERT_NE(last, part->StepDataList.front())
        << "the authored part has a later save point than its first step";
    EXPECT_TRUE(tutorial.IsHintHeld());
    // Ready is enough to release the hint; the step need not be started or completed.
    last->SetState(TutorialStepState::Ready);
    EXPECT_FALSE(tutorial.IsHintHeld()) << "only a save point still waiting holds the hint";
}

}  // namespace

// The tutorial manager over a two-part tutorial: a scripted run from the first action to the end with
// its saves, a restart in the middle, the start rules of ordered, unordered and Default-started parts,
// and a configured order that leaves a part out.
#include <gmock/gmock.h>

#include "support/managers/TutorialTestWorld.h"

namespace tutorialtest {
namespace {

using ::testing::ElementsAre;

// Core: ordered, started as soon as it is current; save points at steps 2 and 4.
// IntroduceDerby: unordered, with a Default start, so it starts the moment Core completes.
std::vector<PartSpec> TwoParts() {
    return {
        {"Core",
         true,
         Default(),
         {{Default(), Click("Btn_One")},
          {Click("Btn_One"), Wait(3), true},
          {Wait(3), Click("Btn_Two")},
          {Click("Btn_Two"), Click("Btn_Three"), true}}},
        {"IntroduceDerby",
         false,
         Default(1),
         {{Default(), PopupShow("PlayLevelPopup")}, {PopupShow("PlayLevelPopup"), Click("Btn_Four")}}},
    };
}

TutorialActionDataPtr Press(const char* name) {
    return std::make_shared<TutorialActionDataButtonClick>(TutorialButtonType::ZButton, name, 0, 1);
}

class TutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.PackageTutorial(TwoParts());
        world.LoadData();
        world.StartManagers();
        world.HostPopups();
        tutorial().TutorialStepStartEvent.Add(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
                events.push_back("start " + Name(e.PartId) + " " + std::to_string(e.StepData->Id));
            });
        tutorial().TutorialStepCompleteEvent.Add(
            [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs& e) {
                events.push_back("complete " + Name(e.PartId) + " " + std::to_string(e.StepData->Id));
            });
        tutorial().TutorialPartCompletedEvent.Add(
            [this](TutorialManager* m, const TutorialPartCompleteEventArgs& e) {
                // The finished part is still the current one, and nothing was saved for it yet.
                events.push_back("part " + Name(e.PartId) + " current " +
                                 Name(m->CurrentPartProcessor()->GetPartId()));
            });
    }

    static std::string Name(TutorialPartId id) { return framework::EnumCodec::NameOrNumber(id); }
    TutorialManager& tutorial() { return world.Tutorial(); }

    TutorialWorld world;
    std::vector<std::string> events;
};

TEST_F(TutorialManagerTest, AScriptedRunSavesAtEachSavePointAndCompletionAndEndsInactive) {
    EXPECT_TRUE(tutorial().IsActive());
    EXPECT_TRUE(TutorialHelper::IsTutorialActive()) << "Core is made ready when the progress loads";
    int saves = TutorialWorld::Saves();

    tutorial().StartPart();
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "IWWW");
    EXPECT_EQ(TutorialWorld::Saves(), saves) << "step 1 is no save point";

    world.Report(Press("Btn_Other"));
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "IWWW") << "another button changes nothing";

    world.Report(Press("Btn_One"));
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CIWW");
    EXPECT_EQ(TutorialWorld::Saves(), saves + 1) << "the save point's start saves";
    EXPECT_EQ(world.SavedSteps("Core"), "CIWW");

    world.StepSeconds(2.0);
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CIWW");
    world.StepSeconds(1.0);
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CCIW") << "the wait ends after its 3 seconds";
    EXPECT_EQ(TutorialWorld::Saves(), saves + 1);

    world.Report(Press("Btn_Two"));
    EXPECT_EQ(TutorialWorld::Saves(), saves + 2);
    world.Report(Press("Btn_Three"));

    // Core's last step saves as a save point when the part completes, the manager saves after it, and
    // IntroduceDerby starts within the same completion on its Default start.
    EXPECT_EQ(TutorialWorld::Saves(), saves + 4);
    EXPECT_EQ(world.SavedPartState("Core"), "Complete");
    EXPECT_TRUE(TutorialHelper::IsPartInProgress(TutorialPartId::IntroduceDerby));
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::IntroduceDerby), "IW");
    EXPECT_TRUE(tutorial().IsActive());

    ASSERT_TRUE(world.ShowPopup("PlayLevelPopup"));  // the popup manager reports it
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::IntroduceDerby), "CI");
    world.Report(Press("Btn_Four"));

    EXPECT_FALSE(tutorial().IsActive());
    EXPECT_FALSE(TutorialHelper::IsTutorialActive());
    EXPECT_EQ(tutorial().CurrentPartProcessor(), nullptr);
    EXPECT_EQ(world.SavedPartState("IntroduceDerby"), "Complete");
    EXPECT_THAT(
        events,
        ElementsAre("start Core 1", "complete Core 1", "start Core 2", "complete Core 2", "start Core 3",
                    "complete Core 3", "start Core 4", "complete Core 4", "part Core current Core",
                    "start IntroduceDerby 1", "complete IntroduceDerby 1", "start IntroduceDerby 2",
                    "complete IntroduceDerby 2", "part IntroduceDerby current IntroduceDerby"));

    // Nothing is taken once every part is done.
    const int done = TutorialWorld::Saves();
    world.Report(Press("Btn_Four"));
    tutorial().InvokeStepAction(Press("Btn_Four"));
    EXPECT_EQ(TutorialWorld::Saves(), done);
}

TEST_F(TutorialManagerTest, ARestartInTheMiddleResumesAtTheLastSavePoint) {
    tutorial().StartPart();
    world.Report(Press("Btn_One"));
    world.StepSeconds(3.0);
    ASSERT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CCIW");

    // The game goes away at step 3; the last save was made when step 2 started.
    world.Restart();
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CRWW");

    world.Tutorial().StartPart();
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CIWW") << "the save point starts again at once";
    world.StepSeconds(3.0);
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CCIW");
}

TEST_F(TutorialManagerTest, AnUnorderedPartRaisesNothingOnStartPartAndAPartActionInProgressIsIgnored) {
    int initialised = 0;
    tutorial().TutorialInitializationCompletedEvent.Add(
        [&](TutorialManager*, const TutorialInitializationCompletedEventArgs&) { ++initialised; });

    tutorial().StartPart();
    EXPECT_EQ(initialised, 1);
    // A part action for the running part is ignored; the same action as a step action is taken.
    tutorial().InvokePartAction(Press("Btn_One"));
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "IWWW");
    tutorial().InvokeStepAction(Press("Btn_One"));
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CIWW");

    // Skipping a wait that does not run, or a step that waits for a button, completes nothing.
    tutorial().CurrentPartProcessor()->Complete();
    ASSERT_TRUE(TutorialHelper::IsPartInProgress(TutorialPartId::IntroduceDerby));
    tutorial().SkipWaitDurationTutorialStep();
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::IntroduceDerby), "IW");

    // After a restart IntroduceDerby (unordered) is current but not started: StartPart raises nothing.
    world.Restart();
    int again = 0;
    world.Tutorial().TutorialInitializationCompletedEvent.Add(
        [&](TutorialManager*, const TutorialInitializationCompletedEventArgs&) { ++again; });
    ASSERT_EQ(world.Tutorial().CurrentPartProcessor()->GetPartId(), TutorialPartId::IntroduceDerby);
    world.Tutorial().StartPart();
    EXPECT_EQ(again, 0);
    EXPECT_FALSE(TutorialHelper::IsPartInProgress(TutorialPartId::IntroduceDerby));
}

TEST(TutorialOrderTest, APartLeftOutOfTheOrderRunsAfterTheListedOnesAndMisnumberedStepsStayInPlace) {
    TutorialWorld world;
    auto parts = TwoParts();
    // Step 2 of Core numbered 7: found by its record, it still runs second.
    parts[0].steps[1].id = 7;
    world.PackageTutorial(parts, {1});
    world.LoadData();
    world.StartManagers();
    auto& tutorial = world.Tutorial();

    tutorial.StartPart();
    world.Report(Press("Btn_One"));
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CIWW");
    tutorial.SkipWaitDurationTutorialStep();
    EXPECT_EQ(TutorialWorld::Steps(TutorialPartId::Core), "CCIW") << "a skip ends the wait at once";
    world.Report(Press("Btn_Two"));
    world.Report(Press("Btn_Three"));

    ASSERT_NE(tutorial.CurrentPartProcessor(), nullptr) << "the unlisted part is not forgotten";
    EXPECT_EQ(tutorial.CurrentPartProcessor()->GetPartId(), TutorialPartId::IntroduceDerby);
    EXPECT_TRUE(TutorialHelper::IsPartInProgress(TutorialPartId::IntroduceDerby));
    world.Report(std::make_shared<TutorialActionDataPopupShow>("PlayLevelPopup", 0, 1));
    world.Report(Press("Btn_Four"));
    EXPECT_FALSE(tutorial.IsActive());
    EXPECT_EQ(TutorialWorld::LogLinesWith("part IntroduceDerby is missing from the part order"), 1);
}

}  // namespace
}  // namespace tutorialtest

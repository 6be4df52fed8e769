// The step processors on their own: how offered actions count towards a step's start and completion,
// the popup-hide and wait rules, and the shared wait timer.
#include <gmock/gmock.h>

#include "managers/ManagerTestSupport.h"
#include "managers/tutorial/TutorialStepProcessorFactory.h"
#include "managers/tutorial/WaitDurationTutorialStepProcessor.h"

namespace managers_testing {
namespace {

// The count is how far the action has already got and the target is how many it needs. The
// defaults, 0 of 1, describe a fresh report of a single click.
TutorialActionDataPtr Button(const std::string& name, int count = 0, int target = 1,
                             TutorialButtonType type = TutorialButtonType::ZButton) {
    return std::make_shared<TutorialActionDataButtonClick>(type, name, count, target);
}
// A hide always needs one report, so only the count can be chosen.
TutorialActionDataPtr Hide(const std::string& name, int count = 0) {
    return std::make_shared<TutorialActionDataPopupHide>(name, count, 1);
}
// The seconds are passed as the action's target, so a finished Wait(3) has a count of 3.
TutorialActionDataPtr Wait(int seconds, int count = 0) {
    return std::make_shared<TutorialActionDataWaitDuration>(true, count, seconds);
}
// A start action with nothing to count, for steps that the tests start directly with StartStep.
TutorialActionDataPtr Start() {
    return std::make_shared<TutorialActionDataDefault>(0, 0);
}

// The step is Ready from the outset, so a test can start it without a part to make it ready first.
TutorialStepDataPtr Step(TutorialActionDataPtr start, TutorialActionDataPtr complete, int id = 1) {
    return std::make_shared<TutorialStepData>(id, TutorialStepState::Ready, std::move(start),
                                              std::move(complete));
}

// Tests watch a step in two ways: through the state of the step data they keep, and through the
// events list, which records the order of starts and completions.
class TutorialStepsTest : public ManagerWorld {
protected:
    // The listeners are added before the caller can start the step, so no event is missed. They
    // capture the fixture, so a processor must not outlive it. The factory's result is used
    // unchecked; a step kind that it refuses, giving null, must go to the factory directly.
    std::unique_ptr<ITutorialStepProcessor> Processor(const TutorialStepDataPtr& step) {
        auto processor = TutorialStepProcessorFactory::CreateTutorialStepProcessor(step);
        processor->TutorialStepStartEvent().Add(
            [this](ITutorialStepProcessor*, const TutorialStepStartEventArgs&) {
                events.push_back("start");
            });
        processor->TutorialStepCompleteEvent().Add(
            [this](ITutorialStepProcessor*, const TutorialStepCompleteEventArgs&) {
                events.push_back("complete");
            });
        return processor;
    }
    // Shared by all processors of a test and without step ids, so with two steps only the order
    // tells whose event it is.
    std::vector<std::string> events;
};

TEST_F(TutorialStepsTest, MatchingActionsCountTowardsTheTargetAndCompleteOnlyARunningStep) {
    const struct Case {
        const char* what;
        TutorialActionDataPtr complete;
        // Each of these offers must return false and leave the step Ready, even when it matches
        // and the target is 1.
        std::vector<TutorialActionDataPtr> beforeStart;  // offered as complete actions before the start
        std::vector<TutorialActionDataPtr> afterStart;
        // Read with the same index as afterStart, so both lists need the same length.
        std::vector<bool> completedAfterEach;
    } cases[] = {
        {"target 2 completes on the second click",
         Button("Btn_A", 0, 2),
         {},
         {Button("Btn_A"), Button("Btn_A")},
         {false, true}},
        {"another button does not count",
         Button("Btn_A"),
         {},
         {Button("Btn_B"), Button("Btn_A")},
         {false, true}},
        {"the tutorial's full-screen button matches whatever its name",
         Button("", 0, 1, TutorialButtonType::TutorialButton_FullScreen),
         {},
         {Button("Btn_X", 0, 1, TutorialButtonType::TutorialButton_FullScreen)},
         {true}},
        {"another button kind of the same name does not match",
         Button("Btn_A"),
         {},
         {Button("Btn_A", 0, 1, TutorialButtonType::ZButton_FullScreen)},
         {false}},
        {"an action before the start counts; once started one more is enough",
         Button("Btn_A"),
         {Button("Btn_A")},
         {Button("Btn_A")},
         {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto step = Step(Start(), c.complete);
        auto processor = Processor(step);
        for (const auto& action : c.beforeStart)
            EXPECT_FALSE(processor->InvokeActionComplete(action));
        EXPECT_EQ(step->State, TutorialStepState::Ready);
        ASSERT_TRUE(processor->StartStep());
        // This also holds for the last case: its early click does not complete the step on start,
        // although the target is 1. Completion takes another click while the step runs.
        EXPECT_EQ(step->State, TutorialStepState::InProgress);
        for (std::size_t i = 0; i < c.afterStart.size(); ++i) {
            processor->InvokeActionComplete(c.afterStart[i]);
            // The state is checked after every action and not just at the end. For target 2, the
            // first click leaves the step running and the second completes it.
            EXPECT_EQ(step->IsState(TutorialStepState::Complete), c.completedAfterEach[i])
                << "after action " << i;
        }
        // Most cases reach this with a complete step, but the one with the other button kind is
        // still in progress, so both states must refuse a start.
        EXPECT_FALSE(processor->StartStep()) << "a step never starts twice";
    }
}

TEST_F(TutorialStepsTest, APopupHideStepStartsOnThePreviousStepsFinishedActionNotOnAFreshReport) {
    // The step after the free item's click waits for the success popup to go.
    auto step = Step(Button("Btn_Store_Daily_Free_Item"), Hide("PurchaseSuccessPopup"));
    auto processor = Processor(step);
    // The name matches, but the count is 0 of 1, so the action is not finished and the step stays
    // Ready.
    EXPECT_FALSE(processor->InvokeActionStart(Button("Btn_Store_Daily_Free_Item")));  // a fresh report
    EXPECT_EQ(step->State, TutorialStepState::Ready);
    // A finished count is not enough either: the button must be the one the step names.
    EXPECT_FALSE(processor->InvokeActionStart(Button("Btn_Other", 1)));
    EXPECT_TRUE(processor->InvokeActionStart(Button("Btn_Store_Daily_Free_Item", 1)));  // a finished action
    EXPECT_EQ(step->State, TutorialStepState::InProgress);
    // Only the start asks for a finished action. The hide that completes the step is a fresh
    // report with count 0.
    EXPECT_TRUE(processor->InvokeActionComplete(Hide("PurchaseSuccessPopup")));

    // Any other step adds one per matching offer, whatever the offer's own count.
    auto click = Step(Button("Btn_A"), Button("Btn_B"));
    // The same kind of offer, count 0 of 1, was refused above; here the step completes on a click
    // instead of a popup hide, and it starts.
    EXPECT_TRUE(Processor(click)->InvokeActionStart(Button("Btn_A")));
}

TEST_F(TutorialStepsTest, AWaitCompletesAfterItsSecondsOrAtOnceOnASkipAndTwoWaitsShareTheTimer) {
    auto first = Step(Start(), Wait(3));
    auto second = Step(Wait(3), Wait(2), 2);
    auto p1 = Processor(first);
    auto p2 = Processor(second);
    // The second wait follows the first as its part would chain them.
    p1->TutorialStepCompleteEvent().Add([&](ITutorialStepProcessor*, const TutorialStepCompleteEventArgs& e) {
        // The first step's own complete action is handed on, a Wait(3) that matches the second
        // step's start action. The recording listener was added earlier, so "complete" is noted
        // before the second "start".
        p2->InvokeActionStart(e.StepData->ActionDataComplete);
    });
    // StopTimer is called on the concrete wait type, so the cast is needed; it also checks that
    // the factory chose that type for a wait.
    auto* wait2 = dynamic_cast<WaitDurationTutorialStepProcessor*>(p2.get());
    ASSERT_NE(wait2, nullptr);
    wait2->StopTimer(true);  // nothing runs yet: nothing happens
    EXPECT_TRUE(events.empty());

    ASSERT_TRUE(p1->StartStep());
    Frames(11, 0.25);  // 2.75 s
    EXPECT_EQ(first->State, TutorialStepState::InProgress);
    // The twelfth frame brings the time to exactly 3 s. A quarter of a second has no rounding
    // error in binary, so the sum is exact.
    Frames(1, 0.25);
    EXPECT_EQ(first->State, TutorialStepState::Complete);
    EXPECT_EQ(first->ActionDataComplete->ActionCount, 3) << "the wait's count jumps to its target";
    EXPECT_EQ(second->State, TutorialStepState::InProgress) << "the shared timer starts again for the second";

    // No frame has run since the second wait started, so its completion can only come from the
    // skip and not from its 2 seconds.
    wait2->StopTimer(true);  // tap to continue
    EXPECT_EQ(second->State, TutorialStepState::Complete);
    EXPECT_THAT(events, ::testing::ElementsAre("start", "complete", "start", "complete"));
    // These 5 s are longer than either wait, so a timer left running would show up as a fifth
    // event.
    Frames(20, 0.25);
    EXPECT_EQ(events.size(), 4u) << "nothing fires once both are done";
}

TEST_F(TutorialStepsTest, AWaitCutShortByTheTutorialGoingAwayLeavesTheTimerFreeForTheNextRun) {
    auto before = Processor(Step(Start(), Wait(5)));
    ASSERT_TRUE(before->StartStep());
    Frames(4, 0.25);
    // Only 1 s of the 5 has passed, so the processor is destroyed while it still uses the shared
    // timer and must give it up.
    before.reset();  // a reset while the wait runs

    auto step = Step(Start(), Wait(2));
    auto after = Processor(step);
    ASSERT_TRUE(after->StartStep());
    // Exactly the new wait's 2 s. If the old wait still held the timer, 4 of its seconds would be
    // left and this step could not be complete.
    Frames(8, 0.25);
    EXPECT_EQ(step->State, TutorialStepState::Complete);
}

TEST_F(TutorialStepsTest, AStepKindWithoutAProcessorIsRefused) {
    // The action that completes a step decides its processor, and a Default action has none. The
    // result is null, as it is for a null step.
    EXPECT_EQ(TutorialStepProcessorFactory::CreateTutorialStepProcessor(Step(Start(), Start())), nullptr);
    EXPECT_EQ(TutorialStepProcessorFactory::CreateTutorialStepProcessor(nullptr), nullptr);
    auto list = TutorialStepProcessorFactory::CreateTutorialStepProcessorList(
        {Step(Start(), Button("Btn_A")), Step(Start(), Start(), 2), Step(Start(), Wait(1), 3)});
    ASSERT_EQ(list.size(), 2u);
    // The refused step 2 is left out without a gap, so index 1 holds step 3: a position in this
    // list is not a step id.
    EXPECT_TRUE(list[1]->IsStep(3));
}

}  // namespace
}  // namespace managers_testing

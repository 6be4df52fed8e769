// The single info tool-tip: one at a time, hidden by itself after 3.0 s of frame time, by the hide
// button, by a scene change and at the end; the bubble's direction from the anchor's pivot.
#include <gmock/gmock.h>

#include <stdexcept>

#include "managers/ManagerTestSupport.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tooltip/ToolTipHelper.h"
#include "managers/tooltip/ToolTipManager.h"

namespace managers_testing {
namespace {

using ::testing::ElementsAre;

// Shows and hides the tool-tip through a started ToolTipManager and checks the events it raises.
// SetUp subscribes to both events: a show records the text and direction, a hide adds to hides, so
// the tests can tell one hide from two. Time moves only through Frames, 0.25 s a frame, which
// makes twelve frames the full 3.0 s. The last test needs no manager and checks the direction
// helper alone.
class ToolTips : public ManagerWorld {
protected:
    void SetUp() override {
        ManagerWorld::SetUp();
        container = StartContainer();
        toolTips = container->ToolTip();
        toolTips->ShowInfoToolTipInfoEvent.Add([this](ToolTipManager*, const InfoToolTipShowEventArgs& e) {
            shown.push_back(e.InfoToolTipComponentData.Info);
            direction = e.InfoToolTipComponentData.DirectionType;
        });
        toolTips->HideInfoToolTipInfoEvent.Add(
            [this](ToolTipManager*, const InfoToolTipHideEventArgs&) { ++hides; });
    }
    bool Show(const std::string& text = "stamina", engine::Vec2 pivot = {0.2f, 0.8f}) {
        return toolTips->ShowInfoToolTip(text, {1, 2, 0}, pivot);
    }

    AppManagerContainer* container = nullptr;
    ToolTipManager* toolTips = nullptr;
    std::vector<std::string> shown;
    // Starts at a value the default pivot of Show does not give, so a test that reads UpperLeft
    // knows the event set it.
    InfoToolTipDirectionType direction = InfoToolTipDirectionType::DownRight;
    int hides = 0;
};

TEST_F(ToolTips, AShownToolTipHidesItselfOnceAfterThreeSecondsOfFrameTime) {
    const std::string& text = PresentationConfig::GetInfoToolTipText(InfoToolTipType::Stamina);
    ASSERT_TRUE(Show(text));
    EXPECT_THAT(shown, ElementsAre(text));
    EXPECT_EQ(direction, InfoToolTipDirectionType::UpperLeft);
    EXPECT_FALSE(toolTips->AllowShowInfoToolTip());
    Frames(11);  // 2.75 s
    EXPECT_EQ(hides, 0);
    Frames(1);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(toolTips->AllowShowInfoToolTip());
    // Another 5 s, enough for a repeating timer to hide again.
    Frames(20);
    EXPECT_EQ(hides, 1);
}

TEST_F(ToolTips, ASecondShowIsRefusedAndDoesNotRestartTheTimer) {
    ASSERT_TRUE(Show("first"));
    Frames(8);  // 2 s
    EXPECT_FALSE(Show("second"));
    EXPECT_THAT(shown, ElementsAre("first"));
    // A timer restarted by the refused show would be only 1 s along here and would not have hidden
    // yet.
    Frames(4);  // 3 s since the first show
    EXPECT_EQ(hides, 1);
}

TEST_F(ToolTips, TheHideButtonHidesOnceAndTheStoppedTimerAddsNothing) {
    // With nothing shown the call is refused and raises no event.
    EXPECT_FALSE(toolTips->HideInfoToolTip());
    EXPECT_EQ(hides, 0);
    ASSERT_TRUE(Show());
    Frames(4);
    EXPECT_TRUE(toolTips->AllowHideInfoToolTip());
    EXPECT_TRUE(toolTips->HideInfoToolTip());
    EXPECT_FALSE(toolTips->InfoToolTipTimer()->IsWorking());
    // Runs well past the 3 s mark of the first show; a timer left running would raise a second
    // hide.
    Frames(20);
    EXPECT_EQ(hides, 1);
    // Shown again, the timer counts from the new show.
    ASSERT_TRUE(Show());
    Frames(11);
    EXPECT_EQ(hides, 1);
    Frames(1);
    EXPECT_EQ(hides, 2);
}

TEST_F(ToolTips, ASceneChangeAndTheEndHideTheShownToolTip) {
    ASSERT_TRUE(Show());
    RaisePresentationStateChangeStarted();
    EXPECT_EQ(hides, 1);
    // The tool-tip is already hidden, so a further scene change raises nothing.
    RaisePresentationStateChangeStarted();
    EXPECT_EQ(hides, 1);

    ASSERT_TRUE(Show());
    // Shutting down hides first, while the subscribers still hear it, and also takes the timer out
    // of the timer service.
    container->DeInit();
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(timers->GetTimer("ToolTipManager_infoToolTip"), nullptr);
}

TEST_F(ToolTips, TheContainerMustBeGiven) {
    engine::GameObject* host = engine::GameObject::Create("InfoToolTipContainer");
    toolTips->SetContainer(&host->transform());
    EXPECT_EQ(toolTips->Container(), &host->transform());
    try {
        toolTips->SetContainer(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "InfoToolTipContainer is NULL!");
    }
    // The refused call does not keep the old container: the host set above is gone after the
    // exception.
    EXPECT_EQ(toolTips->Container(), nullptr);
}

TEST(ToolTipDirection, ThePivotPicksTheSideTheBubbleOpensTo) {
    using D = InfoToolTipDirectionType;
    // A side is picked only when both coordinates are off 0.5; with either one at 0.5 the answer
    // is DownLeft. So {0.8, 0.2} gives DownRight, but {0.8, 0.5} gives DownLeft.
    const std::pair<engine::Vec2, D> cases[] = {
        {{0.5f, 0.5f}, D::DownLeft}, {{0.2f, 0.8f}, D::UpperLeft},  {{0.2f, 0.2f}, D::DownLeft},
        {{0.2f, 0.5f}, D::DownLeft}, {{0.8f, 0.8f}, D::UpperRight}, {{0.8f, 0.2f}, D::DownRight},
        {{0.8f, 0.5f}, D::DownLeft}, {{0.5f, 0.9f}, D::DownLeft},
    };
    for (const auto& [pivot, expected] : cases)
        EXPECT_EQ(ToolTipHelper::GetToolTipInfoDirection(pivot), expected) << pivot.x << ", " << pivot.y;
}

}  // namespace
}  // namespace managers_testing

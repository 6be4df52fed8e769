/*
 * Exercises a horizontal pager that glides its content to a chosen page and reports the arrival
 * once. Init has to come first: it records one content position for each active page and places
 * the content on the starting page. A snap request then sets a target, and the following frames
 * move the content toward it until it lands and the completed event fires. The fixture collects
 * the reported page indices, and the tests compare them with the content's position.
 */
#include "framework/ui/HorizontalAutoScrollSnap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ExtendedScrollRect.h"

namespace framework {
namespace {

constexpr double kDt = 1.0 / 60;

// Five pages of 600 side by side, seen through a 600 wide view in the middle of the screen.
class HorizontalAutoScrollSnapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        // Pointer and event state is global, so a press left over from another test must not reach
        // this one.
        engine::Input::Reset();
        engine::EventSystem::current().Reset();
        engine::Time::SetFixedDelta(kDt);
        engine::GameObject* cg = engine::GameObject::Create("Canvas");
        cg->AddComponent<engine::Canvas>();
        cg->AddComponent<engine::GraphicRaycaster>();
        view = engine::RectTransform::Create("Lobby pages", &cg->transform());
        view->SetSizeDelta({600, 900});
        view->gameObject().AddComponent<engine::Image>();
        pages = engine::RectTransform::Create("Pages", view);
        // With pivot and anchors on the left edge, content x is measured from the view's left
        // side, and later pages need a smaller x.
        pages->SetPivot({0, 0.5f});
        pages->SetAnchors({0, 0.5f}, {0, 0.5f});
        pages->SetSizeDelta({3000, 900});
        for (int i = 0; i < 5; ++i) {
            auto* page = engine::RectTransform::Create("Page", pages);
            page->SetSizeDelta({600, 900});
            // Offsets 300, 900, 1500, 2100 and 2700 put neighbouring pages exactly one view width
            // apart.
            page->SetAnchoredPosition({300.0f + 600.0f * static_cast<float>(i), 0});
        }
        auto* scroll = view->gameObject().AddComponent<ExtendedScrollRect>();
        scroll->content = pages;
        scroll->vertical = false;
        snap = view->gameObject().AddComponent<HorizontalAutoScrollSnap>();
        snap->SnapCompletedEvent().Add([this](engine::Component* sender, int index) {
            // Only events sent by the pager itself are recorded, so a filled list also proves the
            // sender.
            if (sender == snap)
                completed.push_back(index);
        });
    }
    void TearDown() override {
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }
    // Read in the same local space as ScreenPositions, so the two can be compared directly.
    float X() const { return pages->localPosition().x; }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* pages = nullptr;
    HorizontalAutoScrollSnap* snap = nullptr;
    std::vector<int> completed;
};

TEST_F(HorizontalAutoScrollSnapTest, InitRecordsEveryPageAndShowsTheStartingOne) {
    // Set before Init, which reads it when it places the content.
    snap->SetStartingScreenIndex(2);
    snap->Init();
    ASSERT_EQ(snap->ScreenPositions().size(), 5u);
    const float left = snap->ScreenPositions()[0].x;
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(snap->ScreenPositions()[static_cast<std::size_t>(i)].x,
                    left - 600.0f * static_cast<float>(i), 0.01)
            << "page " << i;
    // No frame has run, so the content is put on the page directly and no glide is under way.
    EXPECT_NEAR(X(), snap->ScreenPositions()[2].x, 0.01);
    EXPECT_EQ(snap->GetCurrentScreenIndex(), 2);
    EXPECT_FALSE(snap->AllowMove());
}

// At 60 frames a second each frame covers 12.5 % of what is left; once within 0.05 the content lands on
// the page and the snap reports the page it is on, once.
TEST_F(HorizontalAutoScrollSnapTest, GlidesAnEighthOfTheWayPerFrameAndReportsThePage) {
    snap->Init();
    const float target = snap->ScreenPositions()[4].x;
    snap->SnapToSelectedScreen(4);
    EXPECT_TRUE(snap->AllowMove());
    for (int frame = 0; frame < 5; ++frame) {
        const float left = target - X();
        engine::Application::Step(1, kDt);
        // An eighth is covered and 0.875 remains: from 2400 the distance goes to 2100, then
        // 1837.5. The tolerance scales with the distance because positions are floats.
        EXPECT_NEAR(target - X(), left * 0.875f, std::fabs(left) * 1e-4f) << "frame " << frame;
    }
    int frames = 5;
    // The limit ends the loop if the glide fails to finish, so the test fails instead of hanging.
    while (snap->AllowMove() && frames < 600) {
        EXPECT_TRUE(completed.empty());
        engine::Application::Step(1, kDt);
        ++frames;
    }
    // ln(0.05 / 2400) / ln(0.875): the glide takes about 81 frames.
    EXPECT_NEAR(frames, 81, 1);
    // Exact equality holds because the last step sets the page position itself instead of stopping
    // close to it.
    EXPECT_EQ(X(), target);
    EXPECT_EQ(completed, std::vector<int>{4});
    engine::Application::Step(10, kDt);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(HorizontalAutoScrollSnapTest, NewSnapWhileGlidingRetargets) {
    snap->Init();
    snap->SnapToSelectedScreen(4);
    // After ten frames about 631 of the 2400 units are left, so the content is beyond page 1 and
    // has to turn back.
    engine::Application::Step(10, kDt);
    snap->SnapToSelectedScreen(1);
    engine::Application::Step(200, kDt);
    EXPECT_EQ(X(), snap->ScreenPositions()[1].x);
    // The abandoned page 4 is not reported; only the final target is.
    EXPECT_EQ(completed, std::vector<int>{1});
}

TEST_F(HorizontalAutoScrollSnapTest, SnapsToPagesThatAreNotRecordedAreIgnored) {
    snap->SnapToSelectedScreen(1);  // before Init
    EXPECT_FALSE(snap->AllowMove());
    snap->Init();
    // One past the last page and one below the first, the nearest invalid values on both sides.
    for (int index : {5, -1}) {
        snap->SnapToSelectedScreen(index);
        EXPECT_FALSE(snap->AllowMove()) << index;
    }
    engine::Application::Step(30, kDt);
    EXPECT_EQ(X(), snap->ScreenPositions()[0].x);
    EXPECT_TRUE(completed.empty());
}

TEST_F(HorizontalAutoScrollSnapTest, PlayerDragDoesNotMoveThePager) {
    snap->Init();
    const float before = X();
    engine::Vec2 p{540, 960};
    engine::InputInjector::PointerDown(p);
    engine::Application::Step(1, kDt);
    // Eight moves of 40 drag 320 to the left, more than half a page, with a frame after each so
    // that the movement is seen step by step.
    for (int i = 0; i < 8; ++i) {
        p.x -= 40;
        engine::InputInjector::PointerMove(p);
        engine::Application::Step(1, kDt);
    }
    engine::InputInjector::PointerUp(p);
    // Gives inertia or a snap after the release time to show itself.
    engine::Application::Step(30, kDt);
    EXPECT_EQ(X(), before);
}

// Hidden pages are not pages; with a single one there is nothing to divide, and it is recorded where
// the content is.
TEST_F(HorizontalAutoScrollSnapTest, InitCountsActivePagesAndCopesWithOne) {
    // Pages 0 and 3 stay active, so counting all children would give five instead of two.
    for (int i = 1; i < 5; ++i)
        pages->GetChild(i)->gameObject().SetActive(i == 3);
    snap->Init();
    EXPECT_EQ(snap->ScreenCount(), 2);
    EXPECT_EQ(snap->ScreenPositions().size(), 2u);

    pages->GetChild(3)->gameObject().SetActive(false);
    const float before = X();
    // A second Init replaces the recorded positions instead of adding to them.
    snap->Init();
    ASSERT_EQ(snap->ScreenPositions().size(), 1u);
    EXPECT_EQ(snap->ScreenPositions()[0].x, before);
    // Dividing by the number of gaps between pages, zero here, could turn the position into NaN.
    EXPECT_FALSE(std::isnan(X()));
    // The content is already on the page, yet the request still completes and reports it.
    snap->SnapToSelectedScreen(0);
    engine::Application::Step(2, kDt);
    EXPECT_EQ(completed, std::vector<int>{0});
}

}  // namespace
}  // namespace framework

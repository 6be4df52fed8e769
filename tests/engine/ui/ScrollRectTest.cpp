#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr double kDt = 1.0 / 60;
constexpr Vec2 kPress{540, 960};

// A world of its own with one canvas that takes the pointer, stepped at 60 frames a second.
GameObject* FreshCanvas() {
    Application::ResetWorld();
    Input::Reset();
    EventSystem::current().Reset();
    Time::SetFixedDelta(kDt);
    GameObject* cg = GameObject::Create("Canvas");
    cg->AddComponent<Canvas>();
    cg->AddComponent<GraphicRaycaster>();
    return cg;
}

class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cg = FreshCanvas();
        RectTransform* view = RectTransform::Create("Scroll", &cg->transform());
        view->SetSizeDelta({400, 400});
        view->gameObject().AddComponent<Image>();
        content = RectTransform::Create("Content", view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        Canvas::ForceUpdateCanvases();
    }
    void TearDown() override { Application::ResetWorld(); }

    void Frame() { Application::Step(1, kDt); }
    // Presses, moves by `step` each frame for `frames` frames, then releases where it is.
    void Drag(Vec2 step, int frames, bool release = true) {
        Vec2 p = kPress;
        InputInjector::PointerDown(p);
        Frame();
        for (int i = 0; i < frames; ++i) {
            p += step;
            InputInjector::PointerMove(p);
            Frame();
        }
        last = p;
        if (release)
            Release();
    }
    void Release() {
        InputInjector::PointerUp(last);
        Frame();
    }
    Vec2 last;
    float y() const { return content->anchoredPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ReleasedDragGlidesOnAndSlowsByTheDecelerationRate) {
    Drag({0, 30}, 5, false);
    // The first move only starts the drag (past the threshold); the four after it move the content.
    float released = y();
    EXPECT_NEAR(released, 120, 0.01);
    Release();
    float speed = scroll->velocity().y;
    ASSERT_GT(speed, 0);

    float previousStep = 0;
    for (int i = 0; i < 10; ++i) {
        float before = y();
        Frame();
        float step = y() - before;
        EXPECT_GT(step, 0) << "frame " << i;
        if (i > 0) {
            EXPECT_LT(step, previousStep) << "frame " << i;
        }
        previousStep = step;
    }
    Application::Step(50, kDt);  // 60 frames: one second after the speed was read
    EXPECT_NEAR(scroll->velocity().y, speed * 0.135f, speed * 0.001f);
    Application::Step(600, kDt);
    EXPECT_EQ(scroll->velocity().y, 0);
    float rest = y();
    Frame();
    EXPECT_EQ(y(), rest) << "comes to rest";
    EXPECT_GT(rest, released + 100);
    EXPECT_LE(rest, 1600) << "never past the end of the content";
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsAtTheRelease) {
    scroll->inertia = false;
    Drag({0, 30}, 5);
    Application::Step(30, kDt);
    EXPECT_NEAR(y(), 120, 0.01);
}

TEST_F(ScrollRectTest, ElasticOverDragResistsAndSpringsBack) {
    Drag({0, -40}, 6);  // pulls the top of the content down past the view's top by 200 pixels
    float pulled = -y();
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 200) << "the content lags behind the finger past the edge";
    Application::Step(60, kDt);
    EXPECT_NEAR(y(), 0, 0.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(ScrollRectTest, ClampedMovementNeverLeavesTheContent) {
    scroll->movementType = MovementType::Clamped;
    Drag({0, -40}, 6);
    EXPECT_NEAR(y(), 0, 0.01);
    Drag({0, 300}, 8);
    Application::Step(120, kDt);
    EXPECT_NEAR(y(), 1600, 0.01);
}

// The wheel over the view moves the content a notch at a time, stops at either end whatever the
// movement type (elastic content is not pulled past its edge by the wheel), and reaches only the view
// under the pointer.
TEST_F(ScrollRectTest, TheWheelOverTheViewScrollsItAndStopsAtTheEnds) {
    auto wheel = [&](Vec2 at, float notches) {
        InputInjector::PointerMove(at);
        InputInjector::Scroll({0, notches});
        Frame();
    };
    for (MovementType type : {MovementType::Elastic, MovementType::Clamped}) {
        SCOPED_TRACE(static_cast<int>(type));
        scroll->movementType = type;
        content->SetAnchoredPosition({0, 0});
        Frame();
        wheel(kPress, -2);  // towards the player: further down the list
        EXPECT_NEAR(y(), 2 * scroll->scrollSensitivity, 0.01);
        wheel(kPress, 1.5f);  // a touchpad's fraction of a notch back up
        EXPECT_NEAR(y(), 0.5f * scroll->scrollSensitivity, 0.01);
        wheel(kPress, 5);
        EXPECT_NEAR(y(), 0, 0.01) << "the top stops the wheel";
        Application::Step(30, kDt);
        EXPECT_NEAR(y(), 0, 0.01) << "and nothing springs back";
        wheel(kPress, -100);
        EXPECT_NEAR(y(), 1600, 0.01) << "so does the bottom";
        wheel({60, 60}, 3);
        EXPECT_NEAR(y(), 1600, 0.01) << "a wheel away from the view leaves it";
    }
    // A glide under way gives way to the wheel.
    content->SetAnchoredPosition({0, 400});
    scroll->SetVelocity({0, 2000});
    wheel(kPress, 1);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_NEAR(y(), 400 - scroll->scrollSensitivity, 0.01);
}

TEST_F(ScrollRectTest, ASidewaysViewTakesTheWheelsUsualTurnAsSideways) {
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({2000, 400});
    content->SetAnchoredPosition({-200, 0});
    scroll->horizontal = true;
    scroll->vertical = false;
    Frame();
    InputInjector::PointerMove(kPress);
    InputInjector::Scroll({0, -1});  // towards the player: on to the right
    Frame();
    EXPECT_NEAR(content->anchoredPosition().x, -200 - scroll->scrollSensitivity, 0.01);
    InputInjector::Scroll({1, 0});  // a sideways wheel or swipe as it comes
    Frame();
    EXPECT_NEAR(content->anchoredPosition().x, -200 - 2 * scroll->scrollSensitivity, 0.01);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollRectTest, SmallMovesAreNoDragAndNormalisedPositionsMapToTheEnds) {
    Drag({0, 3}, 3);  // 9 pixels: below the drag threshold
    EXPECT_EQ(y(), 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 1600, 0.01);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(y(), 1200, 0.01);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A list that scrolls only vertically, inside a horizontal pager: a mostly sideways drag belongs to
// the pager, the way nested scroll views hand drags up.
class RoutingList : public ScrollRect {
public:
    void OnBeginDrag(PointerEventData& e) override {
        toParent = std::fabs(e.delta.x) > std::fabs(e.delta.y);
        if (toParent)
            ExecuteEvents::ExecuteOnAncestors<IBeginDragHandler>(
                &gameObject(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        else
            ScrollRect::OnBeginDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
        if (toParent)
            ExecuteEvents::ExecuteOnAncestors<IDragHandler>(&gameObject(),
                                                            [&](IDragHandler& h) { h.OnDrag(e); });
        else
            ScrollRect::OnDrag(e);
    }
    void OnEndDrag(PointerEventData& e) override {
        if (toParent)
            ExecuteEvents::ExecuteOnAncestors<IEndDragHandler>(&gameObject(),
                                                               [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        else
            ScrollRect::OnEndDrag(e);
        toParent = false;
    }
    bool toParent = false;
};

class NestedScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cg = FreshCanvas();
        RectTransform* pagerView = RectTransform::Create("Pager", &cg->transform());
        pagerView->SetSizeDelta({600, 600});
        pages = RectTransform::Create("Pages", pagerView);
        pages->SetSizeDelta({1800, 600});
        pages->SetPivot({0, 0.5f});
        pages->SetAnchoredPosition({-300, 0});
        pager = pagerView->gameObject().AddComponent<ScrollRect>();
        pager->content = pages;
        pager->vertical = false;
        pager->inertia = false;

        RectTransform* listView = RectTransform::Create("List", pages);
        listView->SetSizeDelta({400, 400});
        listView->SetAnchoredPosition({-600, 0});  // centred on the screen, on the first page
        listView->gameObject().AddComponent<Image>();
        rows = RectTransform::Create("Rows", listView);
        rows->SetAnchors({0, 1}, {1, 1});
        rows->SetPivot({0.5f, 1});
        rows->SetSizeDelta({0, 2000});
        list = listView->gameObject().AddComponent<RoutingList>();
        list->content = rows;
        list->horizontal = false;
        list->inertia = false;
        Canvas::ForceUpdateCanvases();
    }
    void TearDown() override { Application::ResetWorld(); }
    void Swipe(Vec2 step) {
        Vec2 p = kPress;
        InputInjector::PointerDown(p);
        Application::Step(1, kDt);
        for (int i = 0; i < 6; ++i) {
            p += step;
            InputInjector::PointerMove(p);
            Application::Step(1, kDt);
        }
        InputInjector::PointerUp(p);
        Application::Step(1, kDt);
    }
    ScrollRect* pager = nullptr;
    RoutingList* list = nullptr;
    RectTransform* pages = nullptr;
    RectTransform* rows = nullptr;
};

TEST_F(NestedScrollTest, SidewaysSwipePagesAndUpwardSwipeScrollsTheList) {
    Swipe({-30, 4});
    EXPECT_NEAR(pages->anchoredPosition().x, -300 - 150, 0.01) << "the pager followed the finger";
    EXPECT_EQ(rows->anchoredPosition().y, 0) << "the list stayed";
    Swipe({3, 30});
    EXPECT_NEAR(rows->anchoredPosition().y, 150, 0.01);
    EXPECT_NEAR(pages->anchoredPosition().x, -450, 0.01);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A pager only code moves, like the lobby's: it swallows drags and passes the wheel by.
class CodeOnlyPager : public ScrollRect {
public:
    bool IsDraggable() const override { return false; }
    void OnBeginDrag(PointerEventData&) override { ++drags; }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
    void OnScroll(PointerEventData&) override {}
    int drags = 0;
};

// A list of the lobby's kind: the list's own object has no graphic; its one row holds a button, a
// picture that takes no hits and a plain image that does, on a full-screen page panel inside the pager.
class ListUnderTheFingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cg = FreshCanvas();
        RectTransform* pagerView = RectTransform::Create("Pager", &cg->transform());
        pagerView->SetSizeDelta({1080, 1920});
        RectTransform* page = RectTransform::Create("Page", pagerView);
        page->SetSizeDelta({1080, 1920});
        pager = pagerView->gameObject().AddComponent<CodeOnlyPager>();
        pager->content = page;
        pager->vertical = false;
        RectTransform* panel = RectTransform::Create("Panel", page);
        panel->SetSizeDelta({1000, 1800});
        panel->gameObject().AddComponent<Image>();

        RectTransform* view = RectTransform::Create("List", page);
        view->SetSizeDelta({800, 800});  // x 140..940, y 560..1360
        view->gameObject().AddComponent<RectMask2D>();
        content = RectTransform::Create("Content", view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 3000});
        content->SetAnchoredPosition({0, 0});
        // The row's items, left to right across the screen's middle.
        auto item = [&](const char* name, float x) {
            RectTransform* rt = RectTransform::Create(name, content);
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            rt->SetSizeDelta({160, 160});
            rt->SetAnchoredPosition({x, -400});
            return rt->gameObject().AddComponent<Image>();
        };
        Image* buttonFace = item("Button", -250);
        button = buttonFace->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        item("Picture", 0)->raycastTarget = false;
        item("Plain", 250);
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;
        Canvas::ForceUpdateCanvases();
    }
    void TearDown() override { Application::ResetWorld(); }
    void Frame() { Application::Step(1, kDt); }
    float y() const { return content->anchoredPosition().y; }

    CodeOnlyPager* pager = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// Wherever on the list the finger goes down, the upward swipe scrolls the list: a button under it lets
// go of its press once the finger moves on (no click), and a picture or a gap that takes no hits does
// not hand the swipe to the page behind. The wheel works over the same points; off the list, neither
// moves it.
TEST_F(ListUnderTheFingerTest, ASwipeOrAWheelAnywhereOnTheListScrollsIt) {
    struct Case {
        const char* where;
        Vec2 at;
        bool onList;
    };
    const Case cases[] = {
        {"button", {290, 960}, true},
        {"picture", {540, 960}, true},
        {"plain image", {790, 960}, true},
        {"gap between rows", {540, 700}, true},
        {"page panel off the list", {540, 1500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        content->SetAnchoredPosition({0, 0});
        Frame();
        const int pagerDrags = pager->drags;
        Vec2 p = c.at;
        InputInjector::PointerDown(p);
        Frame();
        for (int i = 0; i < 6; ++i) {
            p += Vec2{0, 30};
            InputInjector::PointerMove(p);
            Frame();
            if (i == 0) {
                EXPECT_FALSE(button->isPointerDown()) << "the press is let go once the finger moves";
            }
        }
        InputInjector::PointerUp(p);
        Frame();
        EXPECT_NEAR(y(), c.onList ? 150 : 0, 0.01);
        EXPECT_EQ(pager->drags, pagerDrags + (c.onList ? 0 : 1));

        content->SetAnchoredPosition({0, 0});
        InputInjector::PointerMove(c.at);
        InputInjector::Scroll({0, -1});
        Frame();
        EXPECT_NEAR(y(), c.onList ? scroll->scrollSensitivity : 0, 0.01) << "the wheel";
    }
    EXPECT_EQ(clicks, 0);
    InputInjector::Tap({290, 960});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1) << "a tap without a move is still a click";

    // A view the player does not drag is hit only on its graphics: past the panel the pager leaves the
    // point to whatever lies under the canvas.
    EXPECT_TRUE(EventSystem::current().RaycastAll({20, 20}).empty());
}

}  // namespace
}  // namespace engine

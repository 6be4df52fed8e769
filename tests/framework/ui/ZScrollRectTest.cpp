#include "framework/ui/ZScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace framework {
namespace {

constexpr double kDt = 1.0 / 60;
constexpr engine::Vec2 kPress{540, 960};

// Notes the drag notifications that reach an object above the list.
struct DragRecorder : engine::Component,
                      engine::IInitializePotentialDragHandler,
                      engine::IBeginDragHandler,
                      engine::IDragHandler,
                      engine::IEndDragHandler {
    std::vector<std::string> calls;
    void OnInitializePotentialDrag(engine::PointerEventData&) override { calls.push_back("potential"); }
    void OnBeginDrag(engine::PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(engine::PointerEventData&) override { calls.push_back("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { calls.push_back("end"); }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
};

// A vertical list on the first page of a horizontal pager, centred on the screen; a recorder sits on
// the canvas above both.
class ZScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Input::Reset();
        engine::EventSystem::current().Reset();
        engine::Time::SetFixedDelta(kDt);
        engine::GameObject* cg = engine::GameObject::Create("Canvas");
        cg->AddComponent<engine::Canvas>();
        cg->AddComponent<engine::GraphicRaycaster>();
        recorder = cg->AddComponent<DragRecorder>();

        auto* pagerView = engine::RectTransform::Create("Pager", &cg->transform());
        pagerView->SetSizeDelta({600, 600});
        pages = engine::RectTransform::Create("Pages", pagerView);
        pages->SetSizeDelta({1800, 600});
        pages->SetPivot({0, 0.5f});
        pages->SetAnchoredPosition({-300, 0});
        pager = pagerView->gameObject().AddComponent<engine::ScrollRect>();
        pager->content = pages;
        pager->vertical = false;
        pager->inertia = false;

        listView = engine::RectTransform::Create("List", pages);
        listView->SetSizeDelta({400, 400});
        listView->SetAnchoredPosition({-600, 0});
        listView->gameObject().AddComponent<engine::Image>();
        rows = engine::RectTransform::Create("Rows", listView);
        rows->SetAnchors({0, 1}, {1, 1});
        rows->SetPivot({0.5f, 1});
        rows->SetSizeDelta({0, 2000});
        list = listView->gameObject().AddComponent<ZScrollRect>();
        list->content = rows;
        list->horizontal = false;
        list->inertia = false;
        engine::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }

    void Frame() { engine::Application::Step(1, kDt); }
    void Press() {
        finger = kPress;
        engine::InputInjector::PointerDown(finger);
        Frame();
    }
    void Move(engine::Vec2 step, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            finger += step;
            engine::InputInjector::PointerMove(finger);
            Frame();
        }
    }
    void Release() {
        engine::InputInjector::PointerUp(finger);
        Frame();
    }
    void Swipe(engine::Vec2 step, int frames = 6) {
        Press();
        Move(step, frames);
        Release();
    }
    // How far the content's top has come down past the top of the view, in world units.
    float PulledDown() const {
        engine::Vec3 v[4], c[4];
        listView->GetWorldCorners(v);
        rows->GetWorldCorners(c);
        return v[1].y - c[1].y;
    }

    DragRecorder* recorder = nullptr;
    engine::ScrollRect* pager = nullptr;
    engine::RectTransform* pages = nullptr;
    engine::RectTransform* listView = nullptr;
    engine::RectTransform* rows = nullptr;
    ZScrollRect* list = nullptr;
    engine::Vec2 finger;
};

// The first move of a drag decides who gets it: mostly sideways goes to the views above (the pager and
// the recorder on the canvas both get it), mostly upward or evenly split stays with the list.
TEST_F(ZScrollRectTest, DragStartingAcrossTheListGoesToEveryHandlerAbove) {
    struct Case {
        engine::Vec2 step;
        float pagerX;
        float listY;
        int aboveBegins;
    };
    const Case cases[] = {
        {{-30, 4}, -450, 0, 1},
        {{3, 30}, -300, 150, 0},
        {{-20, 20}, -300, 100, 0},  // equal at the start: the list keeps it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step.x << ", " << c.step.y);
        SetUp();
        Swipe(c.step, 6);
        EXPECT_NEAR(pages->anchoredPosition().x, c.pagerX, 0.01);
        EXPECT_NEAR(rows->anchoredPosition().y, c.listY, 0.01);
        EXPECT_EQ(recorder->Count("begin"), c.aboveBegins);
        EXPECT_EQ(recorder->Count("end"), c.aboveBegins);
        EXPECT_EQ(recorder->Count("drag"), c.aboveBegins ? 6 : 0);
        EXPECT_EQ(recorder->Count("potential"), 1) << "the press always goes up first";
        EXPECT_FALSE(list->routeToParent()) << "cleared at the end of the drag";
    }
}

// A drag under way when the lock comes on is dropped, its end included. A drag or a wheel's turn that
// starts on the locked list goes to the pager above instead, as though the list were not there.
TEST_F(ZScrollRectTest, LockedListIgnoresTheRestOfADragItsEndIncluded) {
    Press();
    Move({-30, 4}, 3);
    const float pagedTo = pages->anchoredPosition().x;
    EXPECT_LT(pagedTo, -300);
    list->SetIsDraggable(false);
    Move({-30, 4}, 3);
    Release();
    EXPECT_EQ(pages->anchoredPosition().x, pagedTo) << "the pager no longer hears the drag";
    EXPECT_EQ(recorder->Count("end"), 0);

    Swipe({-3, 30});
    EXPECT_EQ(rows->anchoredPosition().y, 0) << "a new drag leaves the locked list";
    EXPECT_NEAR(pages->anchoredPosition().x, pagedTo - 15, 0.01) << "and moves the pager under it";
    EXPECT_EQ(recorder->Count("begin"), 1) << "only the nearest view above is handed the drag";

    engine::InputInjector::PointerMove(kPress);
    engine::InputInjector::Scroll({0, -1});
    Frame();
    EXPECT_EQ(rows->anchoredPosition().y, 0);
    EXPECT_NEAR(pages->anchoredPosition().x, pagedTo - 15 - pager->scrollSensitivity, 0.01)
        << "the pager takes the wheel the locked list leaves";
    list->SetIsDraggable(true);
    engine::InputInjector::Scroll({0, -1});
    Frame();
    EXPECT_NEAR(rows->anchoredPosition().y, list->scrollSensitivity, 0.01);
}

// A carousel inside the list that only its arrows move (locked, sideways only, no graphic of its own)
// with a price button on its card: an upward swipe that starts on the button scrolls the list and is no
// click, a sideways one goes on through the list to the pager, and the wheel over the button scrolls
// the list. The carousel itself never moves.
TEST_F(ZScrollRectTest, ALockedCarouselInTheListPassesSwipesAndTheWheelToTheList) {
    auto* carouselView = engine::RectTransform::Create("Carousel", rows);
    carouselView->SetAnchors({0.5f, 1}, {0.5f, 1});
    carouselView->SetSizeDelta({400, 200});
    carouselView->SetAnchoredPosition({0, -200});  // over the press point
    auto* cards = engine::RectTransform::Create("Cards", carouselView);
    cards->SetSizeDelta({1200, 200});
    auto* price = engine::RectTransform::Create("Price", cards);
    price->SetSizeDelta({200, 120});
    price->gameObject().AddComponent<engine::Image>();
    auto* button = price->gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* carousel = carouselView->gameObject().AddComponent<ZScrollRect>();
    carousel->content = cards;
    carousel->vertical = false;
    carousel->SetIsDraggable(false);
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vec2 cardsAt = cards->anchoredPosition();

    Swipe({3, 30});
    EXPECT_NEAR(rows->anchoredPosition().y, 150, 0.01);
    EXPECT_EQ(pages->anchoredPosition().x, -300);
    Swipe({-30, 4});
    EXPECT_NEAR(pages->anchoredPosition().x, -450, 0.01);
    EXPECT_NEAR(rows->anchoredPosition().y, 150, 0.01);
    EXPECT_EQ(recorder->Count("begin"), 1) << "handed on once, by the list";
    EXPECT_EQ(clicks, 0);

    pages->SetAnchoredPosition({-300, 0});
    rows->SetAnchoredPosition({0, 0});
    Frame();
    engine::InputInjector::PointerMove(kPress);
    engine::InputInjector::Scroll({0, -1});
    Frame();
    EXPECT_NEAR(rows->anchoredPosition().y, list->scrollSensitivity, 0.01);
    EXPECT_EQ(pages->anchoredPosition().x, -300);
    EXPECT_EQ(cards->anchoredPosition(), cardsAt);

    rows->SetAnchoredPosition({0, 0});
    Frame();
    engine::InputInjector::Tap(kPress);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1) << "a tap on the price button still buys";
}

// Pulling the top of the list down: with the stop on, the content follows until it is DragLimit past
// its edge (it may overshoot by one move) and then holds, however far the finger goes. The finger must
// come back past where it was held before the content follows again; released, the content springs
// back. Content shorter than the view is never held.
TEST_F(ZScrollRectTest, OverDragStopsAtTheLimitPastTheContentEdge) {
    struct Case {
        float contentHeight;
        bool limitOn;
        bool held;
    };
    for (Case c : {Case{2000, true, true}, Case{2000, false, false}, Case{300, true, false}}) {
        SCOPED_TRACE(testing::Message() << "content " << c.contentHeight << ", limit " << c.limitOn);
        SetUp();
        rows->SetSizeDelta({0, c.contentHeight});
        list->SetDragLimitOn(c.limitOn);
        Press();
        Move({0, -10}, 2);  // past the drag threshold
        float previous = PulledDown();
        float largestStep = 0;
        engine::Vec2 heldAt{0, 0};
        for (int i = 0; i < 30; ++i) {
            Move({0, -15});
            largestStep = std::max(largestStep, PulledDown() - previous);
            previous = PulledDown();
            if (heldAt.y == 0 && PulledDown() > list->DragLimit())
                heldAt = finger;
        }
        if (!c.held) {
            EXPECT_GT(PulledDown(), list->DragLimit() + 20);
            Release();
            continue;
        }
        const float held = PulledDown();
        EXPECT_GT(held, list->DragLimit());
        EXPECT_LE(held, list->DragLimit() + largestStep + 0.01f);
        Move({0, -40}, 3);
        EXPECT_NEAR(PulledDown(), held, 0.01) << "further pulling does not move it";
        finger = heldAt + engine::Vec2{0, -5};
        Move({0, 0});
        EXPECT_NEAR(PulledDown(), held, 0.01) << "the finger is still below where it was held";
        finger = heldAt;
        Move({0, 30});
        EXPECT_LT(PulledDown(), held - 1) << "past it, the content follows again";
        EXPECT_GT(PulledDown(), 0);
        Release();
        engine::Application::Step(120, kDt);
        EXPECT_NEAR(PulledDown(), 0, 0.5) << "springs back once let go";
    }
}

TEST_F(ZScrollRectTest, SnapToATargetStopsAtTheEndOfTheContent) {
    listView->SetSizeDelta({600, 800});
    rows->SetSizeDelta({0, 1200});
    auto* far = engine::RectTransform::Create("Far", rows);
    far->SetAnchoredPosition({0, -500});
    auto* near = engine::RectTransform::Create("Near", rows);
    near->SetAnchoredPosition({0, -200});

    int completed = 0;
    list->SnapToTarget(ZScrollRectSnapAlignment::Vertical, *far, 1, engine::Ease::InOutExpo,
                       [&] { ++completed; });
    engine::Application::Step(70, kDt);
    EXPECT_NEAR(rows->anchoredPosition().y, 400, 0.01) << "the end, not 500";
    EXPECT_EQ(completed, 1);

    list->SnapToTarget(ZScrollRectSnapAlignment::Vertical, *near, 1, engine::Ease::InOutExpo);
    engine::Application::Step(70, kDt);
    EXPECT_NEAR(rows->anchoredPosition().y, 200, 0.01) << "and completes silently without a callback";

    // Across: the pager's pages seen through a 600 wide view.
    auto* pagerScroll = pages->parentRectTransform()->gameObject().AddComponent<ZScrollRect>();
    pagerScroll->content = pages;
    auto* third = engine::RectTransform::Create("Third", pages);
    third->SetAnchoredPosition({1800, 0});
    pagerScroll->SnapToHorizontalTarget(*third, 0.5f, engine::Ease::Linear);
    engine::Application::Step(40, kDt);
    EXPECT_NEAR(pages->anchoredPosition().x, -1200, 0.01);
}

// The half-content moves are relative to where the content is; asked to ease they use the flash curve,
// which is 90 % of the way there after a quarter of the time.
TEST_F(ZScrollRectTest, HalfContentSnapMovesByHalfTheContentAndReportsTheEnd) {
    auto* pagerScroll = pages->parentRectTransform()->gameObject().AddComponent<ZScrollRect>();
    pagerScroll->content = pages;
    int ends = 0, beginnings = 0;
    pagerScroll->OnHorizontalSnapToEndFinishedEvent().Add(
        [&](engine::Component* sender, const ZEventArgs&) { ends += sender == pagerScroll; });
    pagerScroll->OnHorizontalSnapToBeginningFinishedEvent().Add(
        [&](engine::Component*, const ZEventArgs&) { ++beginnings; });
    const float startX = pages->localPosition().x;

    pagerScroll->HorizontalSnapToEnd(0.4f, true);
    engine::Application::Step(6, kDt);  // a quarter of the time
    EXPECT_NEAR(pages->localPosition().x, startX - 900 * 0.9f, 1);
    engine::Application::Step(30, kDt);
    EXPECT_NEAR(pages->localPosition().x, startX - 900, 0.01);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(beginnings, 0);

    pagerScroll->Snap(ZScrollRectSnapAlignment::Horizontal, ZScrollRectSnapLocation::Beginning, 0.4f, false);
    engine::Application::Step(30, kDt);
    EXPECT_NEAR(pages->localPosition().x, startX, 0.01);
    EXPECT_EQ(beginnings, 1);
}

// Pages of equal size: across, every child of the content counts; down, only the active ones.
TEST_F(ZScrollRectTest, IndexSnapsDivideAcrossByAllChildrenAndDownByActiveOnes) {
    auto* view = engine::RectTransform::Create("Grid", listView);
    auto* grid = engine::RectTransform::Create("Cells", view);
    grid->SetSizeDelta({800, 900});
    for (int i = 0; i < 4; ++i)
        engine::RectTransform::Create("Cell", grid)->gameObject().SetActive(i != 1);
    auto* scroll = view->gameObject().AddComponent<ZScrollRect>();
    scroll->content = grid;
    scroll->movementType = engine::MovementType::Unrestricted;

    scroll->SnapToVerticalIndex(1, 0.2f);
    scroll->SnapToHorizontalIndex(2, 0.2f);
    engine::Application::Step(20, kDt);
    EXPECT_NEAR(grid->localPosition().y, 300 - 150, 0.01) << "three active cells of 300";
    EXPECT_NEAR(grid->localPosition().x, 400 - 100, 0.01) << "four cells of 200";
}

TEST_F(ZScrollRectTest, IndexSnapOnContentWithoutChildrenStaysPut) {
    const engine::Vec3 before = rows->localPosition();
    engine::ConsoleCapture console;
    list->SnapToVerticalIndex(3, 0.2f);
    list->SnapToHorizontalIndex(3, 0.2f);
    engine::Application::Step(20, kDt);
    EXPECT_EQ(rows->localPosition(), before);
    EXPECT_EQ(console.Lines().size(), 2u) << "each refusal is noted";
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace framework

/*
 * Injects taps into a small world and counts who hears them, to pin down which object a pointer
 * reaches. The fixture builds a fresh world with one orthographic camera, and each test adds
 * canvases, squares or colliders around the screen's centre, where the world origin also falls.
 * Input is queued through InputInjector and takes effect in the Application::Step that follows, so
 * counters are read after a step. A square of size s reaches s/2 pixels either side of its centre,
 * which is what the tap offsets rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Counts the clicks that reach its object, without a Button's interactability rules in between.
struct TapCounter : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

constexpr Vec2 kCentre{540, 960};

class EventRoutingTest : public ::testing::Test {
protected:
    // World, input and event system are reset separately, so no held press or selection carries
    // over between tests. The camera must exist before MakeCanvas hands it to a camera-space
    // canvas.
    void SetUp() override {
        Application::ResetWorld();
        Input::Reset();
        EventSystem::current().Reset();
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform().SetPosition({0, 0, -10});
        camera = camGo->AddComponent<Camera>();
        camera->SetOrthographicSize(9.6f);  // 100 screen pixels per world unit
    }
    void TearDown() override { Application::ResetWorld(); }

    Canvas* MakeCanvas(const char* name, int order, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        GameObject* go = GameObject::Create(name);
        auto* c = go->AddComponent<Canvas>();
        c->renderMode = mode;
        if (mode == RenderMode::ScreenSpaceCamera)
            c->SetWorldCamera(camera);
        c->SetSortingOrder(order);
        go->AddComponent<GraphicRaycaster>();
        Canvas::ForceUpdateCanvases();
        return c;
    }
    // A square of the given size at the screen's centre.
    Image* Square(Transform* parent, const char* name, float size) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetSizeDelta({size, size});
        return rt->gameObject().AddComponent<Image>();
    }
    // Queues the tap and runs one frame, so any click has been delivered when it returns.
    void TapAt(Vec2 p) {
        InputInjector::Tap(p);
        Application::Step(1, 1.0 / 60);
    }
    Camera* camera = nullptr;
};

TEST_F(EventRoutingTest, ElementOnAHigherCanvasBlocksWhatLiesUnderIt) {
    Canvas* low = MakeCanvas("Low", 0, RenderMode::ScreenSpaceCamera);
    Image* lowImage = Square(&low->transform(), "Button", 1000);
    auto* button = lowImage->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Canvas* high = MakeCanvas("High", 10, RenderMode::ScreenSpaceCamera);
    // The blocker has an Image but no click handler: being hit is enough to keep the tap from the
    // button below.
    Square(&high->transform(), "Blocker", 200);

    TapAt(kCentre);
    EXPECT_EQ(clicks, 0) << "the higher canvas's image takes the tap";
    TapAt(kCentre + Vec2{300, 0});
    EXPECT_EQ(clicks, 1) << "outside the blocker the button gets it";

    // A canvas of its own sorting inside the low canvas lifts its element above the blocker.
    RectTransform* lifted = RectTransform::Create("Lifted", &low->transform());
    lifted->SetSizeDelta({100, 100});
    auto* liftedCanvas = lifted->gameObject().AddComponent<Canvas>();
    liftedCanvas->SetOverrideSorting(true);
    // Order 20 beats the blocker's 10 although the parent canvas has order 0; without the override
    // the element would sort with its parent and stay covered.
    liftedCanvas->SetSortingOrder(20);
    auto* counter = lifted->gameObject().AddComponent<TapCounter>();
    lifted->gameObject().AddComponent<Image>();
    TapAt(kCentre);
    EXPECT_EQ(counter->clicks, 1);

    // Within one canvas the later sibling is on top.
    Image* front = Square(&high->transform(), "Front", 200);
    auto* frontCounter = front->gameObject().AddComponent<TapCounter>();
    // At 5 the lifted canvas falls below the high canvas at 10, so the contest is between the two
    // siblings there, and the lifted counter must stay at 1.
    liftedCanvas->SetSortingOrder(5);
    TapAt(kCentre);
    EXPECT_EQ(frontCounter->clicks, 1);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(EventRoutingTest, AnElementScaledFlatTakesNoTapAnywhere) {
    Canvas* low = MakeCanvas("Low", 0, RenderMode::ScreenSpaceCamera);
    Image* lowImage = Square(&low->transform(), "Button", 1000);
    auto* button = lowImage->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // A small widget on a higher canvas, far from the tap, popping in from nothing.
    Canvas* high = MakeCanvas("High", 10, RenderMode::ScreenSpaceCamera);
    Image* widget = Square(&high->transform(), "Widget", 100);
    auto* rt = dynamic_cast<RectTransform*>(&widget->transform());
    rt->SetAnchoredPosition({0, 400});
    auto* widgetTaps = widget->gameObject().AddComponent<TapCounter>();
    rt->SetLocalScale({0, 0, 0});
    // This is 700 pixels below the widget, yet inside the button, which reaches 500 from the
    // centre. A zero scale cannot be inverted, so a hit test that maps the point into the widget's
    // space needs a separate answer for it.
    TapAt(kCentre + Vec2{0, -300});
    EXPECT_EQ(widgetTaps->clicks, 0);
    EXPECT_EQ(clicks, 1);
    // Grown again it takes the taps on it.
    rt->SetLocalScale({1, 1, 1});
    TapAt(kCentre + Vec2{0, 400});
    EXPECT_EQ(widgetTaps->clicks, 1);
}

TEST_F(EventRoutingTest, PointerPassesAGroupThatDoesNotBlockAndReachesACollider) {
    GameObject* tile = GameObject::Create("Tile");
    // The tile reaches one unit, or 100 pixels, either side of the centre, well inside the cover's
    // 200.
    tile->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* tileTaps = tile->AddComponent<TapCounter>();
    Canvas* overlay = MakeCanvas("Overlay", 0);
    Image* cover = Square(&overlay->transform(), "Cover", 400);
    auto* group = cover->gameObject().AddComponent<CanvasGroup>();

    TapAt(kCentre);
    EXPECT_EQ(tileTaps->clicks, 0) << "a blocking interface element hides the collider";

    group->blocksRaycasts = false;
    TapAt(kCentre);
    EXPECT_EQ(tileTaps->clicks, 1);
    // The query concerns interface elements: the tap has just clicked the tile, and still the
    // answer is false.
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());

    TapAt(kCentre + Vec2{150, 0});
    EXPECT_EQ(tileTaps->clicks, 1) << "1.5 units right of the tile's centre is off the tile";
}

TEST_F(EventRoutingTest, OverlappingCollidersGoToTheOneDrawnOnTop) {
    auto tile = [&](const char* name, int order, float z) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({0, 0, z});
        go->AddComponent<BoxCollider2D>();
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName("BoardTile");
        r->SetSortingOrder(order);
        return go->AddComponent<TapCounter>();
    };
    TapCounter* under = tile("Under", 1, -5);  // nearer the camera, but drawn below
    // This one is ten units from the camera against the other's five, yet order 2 beats order 1 in
    // the shared sorting layer: drawing order outranks distance.
    TapCounter* over = tile("Over", 2, 0);
    TapAt(kCentre);
    EXPECT_EQ(over->clicks, 1);
    EXPECT_EQ(under->clicks, 0);
}

TEST_F(EventRoutingTest, PressDraggedAwayIsNoClickAndButtonsFollowInteractability) {
    Canvas* c = MakeCanvas("Canvas", 0);
    auto* button = Square(&c->transform(), "Button", 300)->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // Press and release go in separate frames so the held state can be checked in between. The
    // button reaches 150 pixels from the centre, so a release at 400 is off it.
    InputInjector::PointerDown(kCentre);
    Application::Step(1, 1.0 / 60);
    EXPECT_TRUE(button->isPointerDown());
    InputInjector::PointerUp(kCentre + Vec2{400, 0});
    Application::Step(1, 1.0 / 60);
    EXPECT_EQ(clicks, 0) << "released off the button";

    button->SetInteractable(false);
    TapAt(kCentre);
    button->Invoke();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    auto* group = c->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    button->Invoke();
    EXPECT_EQ(clicks, 0) << "a group above that is not interactable disables the button";
    group->interactable = true;
    button->Invoke();
    TapAt(kCentre);
    // One click comes from Invoke and one from the tap; the attempts made while disabled are not
    // delivered later.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine

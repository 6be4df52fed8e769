#include "framework/ui/ZSafeCanvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/EventSystemContainer.h"

namespace framework {
namespace {

constexpr double kDt = 1.0 / 60;
// A phone with a notch: 120 pixels off the top and 100 off the bottom of the 1080 x 1920 screen.
constexpr engine::Rect kNotched{0, 100, 1080, 1700};

class ZSafeCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Screen::Reset();
        ZSafeCanvas::SetScreenReader({});
        engine::Time::SetFixedDelta(kDt);
    }
    void TearDown() override {
        // The announcements outlive the fixture: its listeners must not.
        ZSafeCanvas::onOrientationChange().RemoveAllListeners();
        ZSafeCanvas::onResolutionChange().RemoveAllListeners();
        ZSafeCanvas::SetScreenReader({});
        engine::Screen::Reset();
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }
    void Frame() { engine::Application::Step(1, kDt); }

    // A screen canvas whose "SafeArea" child is kept in the safe area (or one with no list at all).
    ZSafeCanvas* MakeCanvas(bool withList = true) {
        auto* go = engine::GameObject::Create("HUD canvas");
        go->AddComponent<engine::Canvas>();
        auto* safe = go->AddComponent<ZSafeCanvas>();
        area = engine::RectTransform::Create("SafeArea", &go->transform());
        area->SetAnchors({0, 0}, {1, 1});
        area->SetOffsetMin({20, 10});
        area->SetOffsetMax({-20, -10});
        if (withList)
            safe->safeAreaTransformList = std::vector<engine::Ref<engine::RectTransform>>{area};
        return safe;
    }
    // Counts the announcements from now on.
    void Listen() {
        ZSafeCanvas::onOrientationChange().RemoveAllListeners();
        ZSafeCanvas::onResolutionChange().RemoveAllListeners();
        ZSafeCanvas::onOrientationChange().AddListener([this] { ++orientationChanges; });
        ZSafeCanvas::onResolutionChange().AddListener([this] { ++resolutionChanges; });
    }

    engine::RectTransform* area = nullptr;
    int orientationChanges = 0;
    int resolutionChanges = 0;
};

TEST_F(ZSafeCanvasTest, ListedRectanglesAreAnchoredToTheSafeArea) {
    struct Case {
        engine::Rect safeArea;
        engine::Vec2 min, max;
    };
    for (Case c : {Case{{0, 0, 1080, 1920}, {0, 0}, {1, 1}},
                   Case{kNotched, {0, 100.0f / 1920}, {1, 1800.0f / 1920}}}) {
        SCOPED_TRACE(c.safeArea.y);
        SetUp();
        engine::Screen::SetSafeArea(c.safeArea);
        MakeCanvas();
        Frame();
        EXPECT_EQ(area->anchorMin(), c.min);
        EXPECT_EQ(area->anchorMax(), c.max);
        EXPECT_EQ(area->offsetMin(), (engine::Vec2{20, 10})) << "margins stay as authored";
        EXPECT_EQ(area->offsetMax(), (engine::Vec2{-20, -10}));
    }
    EXPECT_EQ(ZSafeCanvas::GetSafeAreaSize(), (engine::Vec2{1040, 1680}));
    EXPECT_EQ(ZSafeCanvas::GetCanvasSize(), (engine::Vec2{1080, 1920}));
}

TEST_F(ZSafeCanvasTest, SafeAreaChangeWhileRunningMovesEveryCanvas) {
    MakeCanvas();
    engine::RectTransform* first = area;
    MakeCanvas();
    engine::RectTransform* second = area;
    Frame();
    ASSERT_EQ(first->anchorMax(), (engine::Vec2{1, 1}));
    Listen();
    engine::Screen::SetSafeArea(kNotched);
    Frame();
    for (engine::RectTransform* r : {first, second})
        EXPECT_EQ(r->anchorMax(), (engine::Vec2{1, 1800.0f / 1920}));
    EXPECT_EQ(orientationChanges + resolutionChanges, 0);
}

// A simulated phone: a turn is announced once, as a turn only; a new resolution on its own is
// announced and moves nothing. Only the first canvas watches, so two canvases announce once (the
// second has no list and only registers).
TEST_F(ZSafeCanvasTest, TurnAndResizeAreAnnouncedOnceAndMoveNothing) {
    ZScreenState phone{engine::ScreenOrientation::Portrait, {1080, 1920}, {0, 0, 1080, 1920}};
    ZSafeCanvas::SetScreenReader([&phone] { return phone; });
    MakeCanvas();
    engine::RectTransform* listed = area;
    MakeCanvas(false);
    Frame();
    Listen();
    listed->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});  // so that a new anchoring would show

    phone = {engine::ScreenOrientation::LandscapeLeft, {1920, 1080}, {0, 0, 1080, 1920}};
    Frame();
    Frame();
    EXPECT_EQ(orientationChanges, 1);
    EXPECT_EQ(resolutionChanges, 0);
    EXPECT_TRUE(ZSafeCanvas::isLandscape());

    phone.orientation = engine::ScreenOrientation::Portrait;
    phone.resolution = {1080, 1920};
    Frame();
    phone.resolution = {1080, 2400};
    Frame();
    EXPECT_EQ(orientationChanges, 2);
    EXPECT_EQ(resolutionChanges, 1);
    EXPECT_FALSE(ZSafeCanvas::isLandscape());
    EXPECT_EQ(listed->anchorMax(), (engine::Vec2{0.9f, 0.9f})) << "no new safe area, no new anchors";
}

TEST_F(ZSafeCanvasTest, DestroyedCanvasLeavesTheWatchToTheNext) {
    ZSafeCanvas* first = MakeCanvas();
    ZSafeCanvas* second = MakeCanvas();
    Frame();
    engine::GameObject::Destroy(&first->gameObject());
    Frame();
    ASSERT_EQ(ZSafeCanvas::helpers(), std::vector<ZSafeCanvas*>{second});
    engine::Screen::SetSafeArea(kNotched);
    Frame();
    EXPECT_EQ(area->anchorMin(), (engine::Vec2{0, 100.0f / 1920}));
}

// One keeper lives across scene loads; the ones later scenes bring remove themselves.
TEST_F(ZSafeCanvasTest, OneEventSystemKeeperSurvivesSceneLoads) {
    engine::SceneManager::Register("02 - Lobby", [] {
        engine::GameObject::Create("EventSystem")->AddComponent<EventSystemContainer>();
    });
    auto* keeper = engine::GameObject::Create("EventSystem")->AddComponent<EventSystemContainer>();
    engine::GameObject::Create("EventSystem")->AddComponent<EventSystemContainer>();
    Frame();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<EventSystemContainer>(),
              std::vector<EventSystemContainer*>{keeper});

    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("02 - Lobby"));
    Frame();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<EventSystemContainer>(),
              std::vector<EventSystemContainer*>{keeper});
}

}  // namespace
}  // namespace framework

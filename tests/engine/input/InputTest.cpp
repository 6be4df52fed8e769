/*
 * Drives the static Input state one frame at a time and checks what a game would read from it.
 * Events enter either through InputInjector or as SDL events pushed for a headless Display, and
 * they are read only after Frame() has run a step. One-frame facts such as a press, a release,
 * typed text or wheel turns must then be gone a frame later, while held buttons and keys stay.
 */
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Display.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is static and shared by all tests in the process, so a button or key left held by
        // one test would still be down in the next without this reset.
        Application::ResetWorld();
        Input::Reset();
    }
    void TearDown() override { Application::ResetWorld(); }
    // Runs exactly one step of a sixtieth of a second. Two injections before the same call land in
    // the same frame, so the number of calls between them matters.
    void Frame() { Application::Step(1, 1.0 / 60); }
};

TEST_F(InputTest, MouseActsAsOneTouchAcrossFrames) {
    InputInjector::PointerDown({100, 200});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // The delta is measured from the previous frame's position: (130, 240) minus (100, 200) gives
    // (30, 40).
    InputInjector::PointerMove({130, 240});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{30, 40}));
    EXPECT_EQ(Input::mousePosition(), (Vec2{130, 240}));

    InputInjector::PointerUp({130, 240});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The ended touch is still listed during the frame of the release, so reading touch 0 is valid
    // here. It leaves the list one frame later, when the count drops to 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, KeysEscapeAsBackAndTypedText) {
    InputInjector::KeyDown(KeyCode::Escape);
    InputInjector::Text("h\u00e9");
    Frame();
    EXPECT_TRUE(Input::backPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "h\u00e9");
    // Keys and text share one list in arrival order, and a Text call makes a single event however
    // many characters it carries.
    ASSERT_EQ(Input::textEvents().size(), 2u);
    EXPECT_EQ(Input::textEvents()[0].key, KeyCode::Escape);
    EXPECT_EQ(Input::textEvents()[1].text, "h\u00e9");
    Frame();
    EXPECT_FALSE(Input::backPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
    InputInjector::KeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, WindowEventsArriveInCanvasPixelsFromTheBottom) {
    DisplayOptions o;
    o.headless = true;  // 540x960 window showing the 1080x1920 canvas
    std::string error;
    ASSERT_TRUE(Display::Open(o, &error)) << error;
    // Zeroed first, so that fields the test does not set hold no stray values. SDL copies the
    // event when it is pushed, so the local may go out of scope.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(Display::window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 135;  // window pixels: a quarter across, a quarter down
    e.button.y = 240;
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&k);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Each window pixel covers two canvas pixels, so x is 135 * 2 = 270. SDL counts y from the top
    // while the canvas counts from the bottom: 1920 - 240 * 2 = 1440.
    EXPECT_EQ(Input::mousePosition(), (Vec2{270, 1440}));
    EXPECT_TRUE(Input::backPressed()) << "a phone's back key counts as Escape";

    // The wheel's turns of a frame add up, touchpad fractions kept, and are gone the frame after.
    for (float turn : {-1.0f, -0.25f}) {
        SDL_Event w{};
        w.type = SDL_MOUSEWHEEL;
        w.wheel.windowID = SDL_GetWindowID(Display::window());
        // The cast turns -0.25 into 0, so summing this field would give only -1. The expected
        // -1.25 needs preciseY.
        w.wheel.y = static_cast<Sint32>(turn);
        w.wheel.preciseY = turn;
        w.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&w);
    }
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, -1.25f}));
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));
    Display::Close();
}

TEST_F(InputTest, WindowInjectionTakesTheMousePathThroughTheLetterboxing) {
    DisplayOptions o;
    o.headless = true;
    o.windowWidth = 1000;  // the canvas shows 562.5x1000 in the middle, 218.75 pixels in from the left
    o.windowHeight = 1000;
    std::string error;
    ASSERT_TRUE(Display::Open(o, &error)) << error;
    InputInjector::WindowPointerDown({540, 960});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The scale is 1000 / 1920, so one window pixel spans 1.92 canvas pixels. Passing through
    // whole window pixels can shift a position by nearly that much, hence the tolerance of 2.
    EXPECT_NEAR(Input::mousePosition().x, 540, 2);
    EXPECT_NEAR(Input::mousePosition().y, 960, 2);
    InputInjector::WindowPointerMove({100, 1800});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_NEAR(Input::mousePosition().x, 100, 2);
    EXPECT_NEAR(Input::mousePosition().y, 1800, 2);
    InputInjector::WindowPointerUp({100, 1800});
    EXPECT_TRUE(InputInjector::WindowKey("Escape", true));
    // An unknown key name is reported by the return value, and the Escape press injected just
    // before it still arrives in the same frame.
    EXPECT_FALSE(InputInjector::WindowKey("NoSuchKey", true));
    InputInjector::WindowText("héllo");
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::pointerEvents().size(), 1u) << "no move for a release where the pointer is";
    EXPECT_TRUE(Input::backPressed());
    EXPECT_EQ(Input::inputString(), "héllo");
    Display::Close();
}

}  // namespace
}  // namespace engine

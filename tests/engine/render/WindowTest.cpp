// The game's window on the desktop: its default size, which of its events mean the player left the
// game, and the fullscreen keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/WindowPresence.h"

namespace engine {
namespace {

TEST(Window, TheDefaultSizeIsNineBySixteenWithinTheUsableDisplay) {
    struct Case {
        int usableW, usableH, w, h;
    };
    const Case cases[] = {
        {1920, 1050, 531, 945},  // a laptop with a panel: 90% of the usable height
        {3840, 2110, 1068, 1899},
        {1080, 1920, 972, 1728},  // a portrait display: the height rules, and the width fits
        {500, 1900, 450, 800},    // narrower than 9:16 leaves room for: the width rules
        {100, 100, 90, 160},      // never below the smallest window
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        Display::FitWindowSize(c.usableW, c.usableH, w, h);
        EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
    }
}

TEST(Window, OnlyMinimisingOrHidingTheWindowIsLeavingIt) {
    using C = WindowPresence::Change;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> events;
        std::vector<C> changes;
        bool away;
    };
    const Case cases[] = {
        {"keyboard focus to another window and back",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
         {C::None, C::None},
         false},
        {"minimised, then restored",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {C::None, C::Left, C::Returned},
         false},
        // How an X11 window manager reports it: minimised and unmapped, then mapped and restored.
        {"minimised and hidden, then shown and restored",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED},
         {C::Left, C::None, C::None, C::Returned},
         false},
        {"hidden, then shown",
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
         {C::Left, C::Returned},
         false},
        {"minimised from maximised comes back maximised",
         {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
         {C::None, C::Left, C::Returned},
         false},
        {"taking the keyboard again means it is back, restored or not",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {C::Left, C::Returned},
         false},
        {"still minimised",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST},
         {C::Left, C::None},
         true},
        {"moved and resized while away",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED},
         {C::Left, C::None, C::None},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowPresence presence;
        std::vector<C> changes;
        for (std::uint8_t e : c.events)
            changes.push_back(presence.Apply(e));
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(presence.away(), c.away);
    }
}

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        DisplayOptions o;
        o.headless = GetParamHeadless();
        std::string error;
        ASSERT_TRUE(Display::Open(o, &error)) << error;
        Application::focusChanged().Connect([this](bool f) { heard.push_back(f ? "focus" : "no focus"); });
        Application::pauseChanged().Connect([this](bool p) { heard.push_back(p ? "pause" : "resume"); });
    }
    void TearDown() override {
        Display::Close();
        Application::ResetWorld();
    }
    virtual bool GetParamHeadless() const { return true; }
    static void Push(std::uint8_t windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(Display::window());
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
    static void PushKey(SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(Display::window());
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    std::vector<std::string> heard;
};

// The application's focus and pause (what the game does on leaving and coming back) follow the
// window going away and coming back, in a phone's order, and nothing else.
TEST_F(WindowEvents, LeavingAndComingBackReachTheApplicationInAPhonesOrder) {
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    Display::PollEvents();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Application::isFocused());

    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_WINDOWEVENT_HIDDEN);
    Display::PollEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"no focus", "pause"}));
    EXPECT_TRUE(Display::away());
    EXPECT_FALSE(Application::isFocused());

    // The frame loop waits on the window while it is away; an event ends the wait at once.
    Push(SDL_WINDOWEVENT_SHOWN);
    Push(SDL_WINDOWEVENT_RESTORED);
    Display::WaitForEvents(60000);
    EXPECT_EQ(heard, (std::vector<std::string>{"no focus", "pause", "resume", "focus"}));
    EXPECT_FALSE(Display::away());
    EXPECT_TRUE(Application::isFocused());
}

// Closing the window while it is minimised (from the task bar) ends the wait and quits, as closing it
// on screen does; the frame loop then leaves and the game saves on the way out.
TEST_F(WindowEvents, ClosingTheWindowQuitsEvenWhileItIsAway) {
    Push(SDL_WINDOWEVENT_MINIMIZED);
    Display::PollEvents();
    ASSERT_TRUE(Display::away());
    ASSERT_FALSE(Application::IsQuitting());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Display::WaitForEvents(60000);
    EXPECT_TRUE(Application::IsQuitting());
}

class WindowedEvents : public WindowEvents {
protected:
    bool GetParamHeadless() const override { return false; }
};

TEST_F(WindowedEvents, F11AndAltEnterToggleDesktopFullscreen) {
    ASSERT_FALSE(Display::fullscreen());
    PushKey(SDLK_F11, KMOD_NONE);
    Display::PollEvents();
    EXPECT_TRUE(Display::fullscreen());
    PushKey(SDLK_RETURN, KMOD_NONE);  // Enter alone is the game's
    Display::PollEvents();
    EXPECT_TRUE(Display::fullscreen());
    PushKey(SDLK_RETURN, KMOD_LALT);
    Display::PollEvents();
    EXPECT_FALSE(Display::fullscreen());
    PushKey(SDLK_KP_ENTER, KMOD_RALT);
    Display::PollEvents();
    EXPECT_TRUE(Display::fullscreen());
}

}  // namespace
}  // namespace engine

#pragma once
// The pointer, the keyboard and typed text, as the game reads them each frame. The mouse stands in
// for a single touch: its left button is the finger. Positions are screen pixels (bottom-left origin,
// y up; see Screen). Escape is the phone's "back" button.
//
// Events that arrive during a frame's input phase (from SDL or injected through InputInjector) are
// kept in arrival order for the event system, and summed up into the per-frame state below.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// clang-format off
enum class KeyCode {
    None,
    Backspace, Tab, Return, KeypadEnter, Escape, Space, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Stationary;
};

enum class PointerEventKind { Down, Move, Up };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Move;
    Vec2 position;
    int button = 0;  // 0 primary (the finger), 1 secondary, 2 middle
};

// Typing, in order: committed text, and the editing keys pressed (auto-repeat included).
struct TextEvent {
    enum class Kind { Text, Key } kind = Kind::Text;
    std::string text;
    KeyCode key = KeyCode::None;
    bool shift = false;
    bool control = false;
};

struct Input {
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    // The wheel's turn this frame in notches (fractions from a touchpad): y > 0 away from the player
    // (what lies above comes into view), x > 0 to the right.
    static Vec2 mouseScrollDelta();

    // The primary button as a touch: one touch while pressed and in the frame it lifts.
    static int touchCount();
    static Touch GetTouch(int index);
    // Kept for callers that switch it off; there is only ever one touch.
    static bool multiTouchEnabled() { return false; }
    static void SetMultiTouchEnabled(bool) {}

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The back button (Escape) went down this frame.
    static bool backPressed() { return GetKeyDown(KeyCode::Escape); }

    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    static const std::vector<PointerEvent>& pointerEvents();
    static const std::vector<TextEvent>& textEvents();

    // Registers the frame hooks and the window listener once. Every entry point calls it.
    static void Install();
    // Forgets every held button and key (tests).
    static void Reset();
};

// Presses, drags, releases and typing as if they came from the window. They take effect in the
// input phase of the next frame, in the order given.
struct InputInjector {
    static void PointerDown(Vec2 screen, int button = 0);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen, int button = 0);
    // Down and up in the same frame (a click for the interface; a press for polling code would
    // rather use PointerDown and PointerUp on separate frames).
    static void Tap(Vec2 screen);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down and up in the same frame.
    static void KeyPress(KeyCode key);
    static void Text(const std::string& utf8);
    // A turn of the wheel where the pointer is (see Input::mouseScrollDelta).
    static void Scroll(Vec2 notches);

    // The same as SDL events from the window, so they take the whole way a real mouse and keyboard
    // take: a canvas point becomes the window pixel it is shown at (letterboxing included) and SDL maps
    // it back on the way in. They are seen at the window's next event poll. Without an open display
    // they are dropped.
    static void WindowPointerMove(Vec2 screen);
    static void WindowPointerDown(Vec2 screen);
    static void WindowPointerUp(Vec2 screen);
    // SDL's key names ("Escape", "Return", "A", "F1"); false for a name SDL does not know.
    static bool WindowKey(const std::string& sdlKeyName, bool down);
    static void WindowText(const std::string& utf8);
};

}  // namespace engine

/*
 * Gathers pointer, key, text and wheel events into one per-frame state that the getters read.
 * Window events arrive through OnSdlEvent, injected ones wait in a queue, and both end in the
 * Apply overloads, so the game cannot tell them apart. Each input phase runs in a fixed order:
 * BeginFrame clears the last frame's changes, the window is polled, then ApplyInjected empties the
 * queue. The Window methods of InputInjector push SDL events instead, which come back through
 * OnSdlEvent. Held buttons, held keys and the pointer position carry over from frame to frame.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// Button indices run 0 to 2, as ButtonFromSdl hands them out; the getters answer false for others.
constexpr int kButtons = 3;
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

// One key going down or up. Shift and control are taken at the moment of the event, so an editing
// key keeps the modifiers it was pressed with even if they are let go later in the frame.
struct KeyChange {
    KeyCode key;
    bool down;
    bool repeat;
    bool shift;
    bool control;
};
struct TextChange {
    std::string text;
};
struct ScrollChange {
    Vec2 notches;
};
using Queued = std::variant<PointerEvent, KeyChange, TextChange, ScrollChange>;

// The held arrays last until a release, while down, up, the text, the scroll and the event lists
// describe one frame and are emptied by BeginFrame.
struct State {
    bool installed = false;
    std::array<bool, kButtons> held{}, down{}, up{};
    Vec2 position;
    // Where the pointer stood before this frame's events; GetTouch measures its delta from here.
    Vec2 frameStartPosition;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::string text;
    Vec2 scroll;
    std::vector<PointerEvent> pointerEvents;
    std::vector<TextEvent> textEvents;
    // Events waiting for the next ApplyInjected. BeginFrame must not clear them, because it runs
    // first in the same phase.
    std::vector<Queued> injected;
    // The window pointer of the SDL injection: where it was last sent, and whether it is down.
    int windowX = -1, windowY = -1;
    bool windowPressed = false;
};
// A local static is built on first use. Install runs during static initialisation, when a plain
// global in another position or file might not be constructed yet.
State& S() {
    static State s;
    return s;
}

std::size_t K(KeyCode k) {
    return static_cast<std::size_t>(k);
}

// The event is listed and the pointer moved before the button is checked, so an event with an
// unknown button still counts as movement. A press and release in one frame leave down and up both
// true and held false.
void Apply(const PointerEvent& e) {
    State& s = S();
    s.pointerEvents.push_back(e);
    s.position = e.position;
    if (e.button < 0 || e.button >= kButtons)
        return;
    auto b = static_cast<std::size_t>(e.button);
    if (e.kind == PointerEventKind::Down) {
        s.held[b] = true;
        s.down[b] = true;
    } else if (e.kind == PointerEventKind::Up) {
        // A release without a press (the press was outside the window) still ends the touch.
        s.held[b] = false;
        s.up[b] = true;
    }
}

// keyDown marks only the change from up to held, so auto-repeat does not set it again. The text
// event is added for repeats too, which lets a held Backspace go on deleting. Keys without a
// KeyCode arrive as None and are dropped.
void Apply(const KeyChange& k) {
    State& s = S();
    if (k.key != KeyCode::None) {
        if (k.down) {
            if (!k.repeat && !s.keyHeld[K(k.key)])
                s.keyDown[K(k.key)] = true;
            s.keyHeld[K(k.key)] = true;
            s.textEvents.push_back({TextEvent::Kind::Key, {}, k.key, k.shift, k.control});
        } else {
            s.keyHeld[K(k.key)] = false;
            s.keyUp[K(k.key)] = true;
        }
    }
}

// Text goes to both places: the joined string for inputString(), and the list that keeps its order
// among the editing keys.
void Apply(const TextChange& t) {
    State& s = S();
    s.text += t.text;
    s.textEvents.push_back({TextEvent::Kind::Text, t.text, KeyCode::None, false, false});
}

// Turns add up within a frame: two events of 0.5 notches read as 1.
void Apply(const ScrollChange& c) {
    S().scroll += c.notches;
}

// Letters, digits and function keys are mapped by their distance from the first of the range:
// SDLK_c is 2 past SDLK_a, giving KeyCode::C. This needs A to Z, Alpha0 to Alpha9 and F1 to F12 to
// stay unbroken and in order in KeyCode.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        // The Android back button arrives as Escape, which is what backPressed() asks for.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// The numbering differs from SDL's, where the middle button comes before the right one. -1 stands
// for the extra buttons, whose events OnSdlEvent drops whole, position included.
int ButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// SDL gives mouse positions in canvas pixels from the top (the renderer maps window pixels to them).
Vec2 FromSdlPoint(int x, int y) {
    return {static_cast<float>(x), Screen::FromRendererY(static_cast<float>(y))};
}

void OnSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = ButtonFromSdl(e.button.button);
            if (b < 0)
                break;
            Apply(PointerEvent{e.type == SDL_MOUSEBUTTONDOWN ? PointerEventKind::Down : PointerEventKind::Up,
                               FromSdlPoint(e.button.x, e.button.y), b});
            break;
        }
        case SDL_MOUSEMOTION:
            // The button is only a filler here: Apply changes button state for Down and Up alone.
            Apply(PointerEvent{PointerEventKind::Move, FromSdlPoint(e.motion.x, e.motion.y), 0});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Uint16 mod = e.key.keysym.mod;
            Apply(KeyChange{FromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0,
                            (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0});
            break;
        }
        case SDL_TEXTINPUT:
            Apply(TextChange{e.text.text});
            break;
        // As the desktop reports it, "natural scrolling" included: a scroll view then moves the way
        // every other window on it does.
        case SDL_MOUSEWHEEL:
            Apply(ScrollChange{Vec2{e.wheel.preciseX, e.wheel.preciseY}});
            break;
        default:
            break;
    }
}

// Clears what belongs to a single frame and must run before the window is polled, or it would wipe
// the events just received. Held state and position stay.
void BeginFrame() {
    State& s = S();
    s.down = {};
    s.up = {};
    s.keyDown = {};
    s.keyUp = {};
    s.text.clear();
    s.scroll = {};
    s.pointerEvents.clear();
    s.textEvents.clear();
    s.frameStartPosition = s.position;
}

void ApplyInjected() {
    // The queue is swapped out before the loop, so it is already empty while events are applied
    // and each one takes effect once.
    std::vector<Queued> q;
    q.swap(S().injected);
    for (auto& e : q)
        std::visit([](auto& v) { Apply(v); }, e);
}

// Installed at start-up, so no window event is missed before the first call into Input.
[[maybe_unused]] const bool g_installedAtStart = (Input::Install(), true);
}  // namespace

// The flag makes repeated calls harmless. A second OnSdlEvent listener would count every wheel
// turn and typed text twice.
void Input::Install() {
    State& s = S();
    if (s.installed)
        return;
    s.installed = true;
    // Around the window's event poll (order -1000): clear first, then the injected events.
    Application::AddHook(FramePhase::Input, &BeginFrame, -1100);
    Application::AddHook(FramePhase::Input, &ApplyInjected, -900);
    Display::AddEventListener(&OnSdlEvent);
}

// Carries the installed flag over, because the hooks and the listener stay registered; without it
// the next getter would add them again. Events still queued and the remembered window pointer are
// forgotten too.
void Input::Reset() {
    State& s = S();
    bool installed = s.installed;
    s = State{};
    s.installed = installed;
}

bool Input::GetMouseButtonDown(int b) {
    Install();
    return b >= 0 && b < kButtons && S().down[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButton(int b) {
    Install();
    return b >= 0 && b < kButtons && S().held[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    Install();
    return b >= 0 && b < kButtons && S().up[static_cast<std::size_t>(b)];
}
Vec2 Input::mousePosition() {
    Install();
    return S().position;
}
Vec2 Input::mouseScrollDelta() {
    Install();
    return S().scroll;
}

// The release frame still counts as one touch, so that GetTouch can report Ended; the frame after
// gives 0.
int Input::touchCount() {
    Install();
    return (S().held[0] || S().up[0]) ? 1 : 0;
}

// An index other than 0, or no touch, gives a default Touch, whose phase is Stationary; check
// touchCount() first.
Touch Input::GetTouch(int index) {
    Install();
    State& s = S();
    Touch t;
    if (index != 0 || touchCount() == 0)
        return t;
    t.position = s.position;
    t.deltaPosition = s.position - s.frameStartPosition;
    // A release outranks a press: a tap that starts and finishes within one frame reports Ended
    // and never Began. Began in turn outranks Moved, even when the pointer moved in the press
    // frame.
    if (s.down[0] && !s.up[0])
        t.phase = TouchPhase::Began;
    else if (s.up[0])
        t.phase = TouchPhase::Ended;
    else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0)
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return t;
}

// The range check keeps Count and anything past it out of the array. None passes it but reads
// false, since Apply never sets it.
bool Input::GetKeyDown(KeyCode k) {
    Install();
    return k < KeyCode::Count && S().keyDown[K(k)];
}
bool Input::GetKey(KeyCode k) {
    Install();
    return k < KeyCode::Count && S().keyHeld[K(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    Install();
    return k < KeyCode::Count && S().keyUp[K(k)];
}

// Refers to the live buffer, as do the two lists below. BeginFrame empties it next frame, so copy
// whatever must last longer.
const std::string& Input::inputString() {
    Install();
    return S().text;
}
const std::vector<PointerEvent>& Input::pointerEvents() {
    Install();
    return S().pointerEvents;
}
const std::vector<TextEvent>& Input::textEvents() {
    Install();
    return S().textEvents;
}

void InputInjector::PointerDown(Vec2 p, int button) {
    Input::Install();
    S().injected.emplace_back(PointerEvent{PointerEventKind::Down, p, button});
}
void InputInjector::PointerMove(Vec2 p) {
    Input::Install();
    S().injected.emplace_back(PointerEvent{PointerEventKind::Move, p, 0});
}
void InputInjector::PointerUp(Vec2 p, int button) {
    Input::Install();
    S().injected.emplace_back(PointerEvent{PointerEventKind::Up, p, button});
}
void InputInjector::Tap(Vec2 p) {
    PointerDown(p);
    PointerUp(p);
}
// Queues only the key: no text comes with it, so typing a letter needs Text(). A second KeyDown
// without a KeyUp between them does not set keyDown again, because the key is still held.
void InputInjector::KeyDown(KeyCode k) {
    Input::Install();
    S().injected.emplace_back(KeyChange{k, true, false, false, false});
}
void InputInjector::KeyUp(KeyCode k) {
    Input::Install();
    S().injected.emplace_back(KeyChange{k, false, false, false, false});
}
void InputInjector::KeyPress(KeyCode k) {
    KeyDown(k);
    KeyUp(k);
}
void InputInjector::Text(const std::string& utf8) {
    Input::Install();
    S().injected.emplace_back(TextChange{utf8});
}

void InputInjector::Scroll(Vec2 notches) {
    Input::Install();
    S().injected.emplace_back(ScrollChange{notches});
}

namespace {
Uint32 WindowId() {
    return Display::window() ? SDL_GetWindowID(Display::window()) : 0;
}

// Canvas pixels to the window's: the renderer's viewport is the letterboxed canvas, in canvas units,
// and its scale is window pixels per canvas pixel. Sends the move unless the pointer is there already.
void SendWindowMove(Vec2 screen) {
    // Without a renderer there is no mapping from canvas to window, so nothing is sent.
    SDL_Renderer* r = Display::renderer();
    if (!r)
        return;
    SDL_Rect viewport{0, 0, kCanvasWidth, kCanvasHeight};
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(r, &viewport);
    SDL_RenderGetScale(r, &sx, &sy);
    State& s = S();
    // The viewport offset is in canvas units, so it is added before scaling: an offset of 100, a
    // point at 300 and a scale of 0.5 give window pixel 200. The y is first turned to count from
    // the top.
    int x = static_cast<int>(std::lround((static_cast<float>(viewport.x) + screen.x) * sx));
    int y =
        static_cast<int>(std::lround((static_cast<float>(viewport.y) + Screen::ToRendererY(screen.y)) * sy));
    if (x == s.windowX && y == s.windowY)
        return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    // Carries the left button while it is down, so the motion looks like a drag.
    e.motion.state = s.windowPressed ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = s.windowX < 0 ? 0 : x - s.windowX;
    e.motion.yrel = s.windowY < 0 ? 0 : y - s.windowY;
    SDL_PushEvent(&e);
    s.windowX = x;
    s.windowY = y;
}

void SendWindowButton(Vec2 screen, bool down) {
    if (!Display::renderer())
        return;
    // The move goes first, so the pointer is already at the point when the button changes, and
    // windowX and windowY hold the pixel used below. It still carries the old button state,
    // because windowPressed changes only at the end.
    SendWindowMove(screen);
    State& s = S();
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = s.windowX;
    e.button.y = s.windowY;
    SDL_PushEvent(&e);
    s.windowPressed = down;
}
}  // namespace

void InputInjector::WindowPointerMove(Vec2 screen) {
    SendWindowMove(screen);
}
void InputInjector::WindowPointerDown(Vec2 screen) {
    SendWindowButton(screen, true);
}
void InputInjector::WindowPointerUp(Vec2 screen) {
    SendWindowButton(screen, false);
}

// The name is checked before the display, so an unknown name gives false even without a window.
// True means the name is known, not that an event was sent.
bool InputInjector::WindowKey(const std::string& sdlKeyName, bool down) {
    SDL_Keycode key = SDL_GetKeyFromName(sdlKeyName.c_str());
    if (key == SDLK_UNKNOWN)
        return false;
    if (!Display::renderer())
        return true;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
    return true;
}

// SDL carries typed text in pieces of at most 31 bytes; a piece never splits a character.
void InputInjector::WindowText(const std::string& utf8) {
    if (!Display::renderer())
        return;
    // One byte of SDL's buffer is kept for the closing zero.
    constexpr std::size_t kPiece = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t at = 0;
    while (at < utf8.size()) {
        std::size_t n = std::min(kPiece, utf8.size() - at);
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back until the next
        // piece would begin with a first byte. With two-byte characters, 31 would split one and
        // the piece becomes 30 bytes.
        while (n > 0 && at + n < utf8.size() && (static_cast<unsigned char>(utf8[at + n]) & 0xC0) == 0x80)
            --n;
        // Reached when the bytes are all continuations, which is not valid UTF-8. Taking a full
        // piece keeps the loop moving; with n at 0 it would never end.
        if (n == 0)
            n = std::min(kPiece, utf8.size() - at);
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        // copy() adds no terminator; the zeroed event supplies it.
        utf8.copy(e.text.text, n, at);
        SDL_PushEvent(&e);
        at += n;
    }
}

}  // namespace engine

#include "engine/input/InputScriptPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/SceneDump.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// An active object by name, or by its hierarchy path from a root when the text has a '/'.
bool ActiveObjectNamed(const std::string& nameOrPath) {
    const bool path = nameOrPath.find('/') != std::string::npos;
    for (GameObject* go : GameObject::FindAll(false)) {
        if (!path) {
            if (go->name() == nameOrPath)
                return true;
            continue;
        }
        std::string full = go->name();
        for (Transform* t = go->transform().parent(); t; t = t->parent())
            full = t->gameObject().name() + "/" + full;
        if (full == nameOrPath)
            return true;
    }
    return false;
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

Uint32 WindowId() {
    return Display::window() ? SDL_GetWindowID(Display::window()) : 0;
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, std::string outputFolder)
    : _script(std::move(script)), _folder(std::move(outputFolder)) {
    // After the input state is cleared (-1100), before the window's events are polled (-1000).
    _inputHook = Application::AddHook(
        FramePhase::Input, [this] { OnInput(); }, -1050);
    // After everything has drawn (the debug panel included), before the frame is shown.
    _drawHook = Application::AddHook(
        FramePhase::Draw, [this] { OnDrawn(); }, 1000000);
    _finished = _script.steps.empty();
}

InputScriptPlayer::~InputScriptPlayer() {
    Application::RemoveHook(_inputHook);
    Application::RemoveHook(_drawHook);
}

void InputScriptPlayer::Next() {
    ++_index;
    _phase = 0;
    _started = false;
    if (_index >= _script.steps.size())
        _finished = true;
}

void InputScriptPlayer::Fail(int status, const std::string& why) {
    const InputStep& s = _script.steps[_index];
    _status = status;
    _failure = "input script line " + std::to_string(s.line) + " (" + s.source + "): " + why;
}

// Canvas pixels to the window's: the renderer's viewport is the letterboxed canvas, in canvas units,
// and its scale is window pixels per canvas pixel. SDL maps the event back on its way in.
void InputScriptPlayer::PointerAt(float x, float y) {
    SDL_Renderer* r = Display::renderer();
    SDL_Rect viewport{0, 0, kCanvasWidth, kCanvasHeight};
    float sx = 1, sy = 1;
    if (r) {
        SDL_RenderGetViewport(r, &viewport);
        SDL_RenderGetScale(r, &sx, &sy);
    }
    int wx = static_cast<int>(std::lround((static_cast<float>(viewport.x) + x) * sx));
    int wy = static_cast<int>(std::lround((static_cast<float>(viewport.y) + Screen::ToRendererY(y)) * sy));
    if (wx == _lastX && wy == _lastY)
        return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    e.motion.state = _pressed ? SDL_BUTTON_LMASK : 0;
    e.motion.x = wx;
    e.motion.y = wy;
    e.motion.xrel = _lastX < 0 ? 0 : wx - _lastX;
    e.motion.yrel = _lastY < 0 ? 0 : wy - _lastY;
    SDL_PushEvent(&e);
    _lastX = wx;
    _lastY = wy;
}

void InputScriptPlayer::Button(float x, float y, bool down) {
    PointerAt(x, y);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = _lastX;
    e.button.y = _lastY;
    SDL_PushEvent(&e);
    _pressed = down;
}

void InputScriptPlayer::Key(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDL_GetKeyFromName(_script.steps[_index].arg.c_str());
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

// SDL carries typed text in pieces of at most 31 bytes; a piece never splits a character.
void InputScriptPlayer::Typed(const std::string& text) {
    constexpr std::size_t kPiece = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t n = std::min(kPiece, text.size() - at);
        while (n > 0 && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
            --n;
        if (n == 0)
            n = std::min(kPiece, text.size() - at);
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        text.copy(e.text.text, n, at);
        SDL_PushEvent(&e);
        at += n;
    }
}

void InputScriptPlayer::OnInput() {
    if (_finished || failed())
        return;
    const double now = Time::unscaledTime();
    while (_index < _script.steps.size()) {
        const InputStep& s = _script.steps[_index];
        if (!_started) {
            _started = true;
            _startedAt = now;
        }
        const double elapsed = now - _startedAt;
        switch (s.kind) {
            case InputStepKind::Tap:
                Button(s.x1, s.y1, _phase == 0);
                if (_phase++ == 1)
                    Next();
                return;
            case InputStepKind::Press:
            case InputStepKind::Release:
                Button(s.x1, s.y1, s.kind == InputStepKind::Press);
                Next();
                return;
            case InputStepKind::Drag:
                if (_phase == 0) {
                    Button(s.x1, s.y1, true);
                    _phase = 1;
                } else if (_phase == 1) {
                    double f = s.seconds > 0 ? std::min(1.0, elapsed / s.seconds) : 1.0;
                    PointerAt(s.x1 + static_cast<float>(f) * (s.x2 - s.x1),
                              s.y1 + static_cast<float>(f) * (s.y2 - s.y1));
                    if (f >= 1.0)
                        _phase = 2;
                } else {
                    Button(s.x2, s.y2, false);
                    Next();
                }
                return;
            case InputStepKind::Key:
                Key(_phase == 0);
                if (_phase++ == 1)
                    Next();
                return;
            case InputStepKind::Text:
                Typed(s.arg);
                Next();
                continue;
            case InputStepKind::Wait:
                if (elapsed + 1e-9 < s.seconds)
                    return;
                Next();
                continue;
            case InputStepKind::WaitUntil:
                if (ActiveObjectNamed(s.arg)) {
                    Next();
                    continue;
                }
                if (elapsed > s.seconds + 1e-9)
                    Fail(kTimedOut, "no active object '" + s.arg + "' after " + Seconds(s.seconds) + " s");
                return;
            case InputStepKind::Screenshot:
            case InputStepKind::Dump:
                return;  // taken once this frame is drawn
        }
    }
}

void InputScriptPlayer::OnDrawn() {
    if (_finished || failed() || _index >= _script.steps.size())
        return;
    const InputStep& s = _script.steps[_index];
    if (s.kind != InputStepKind::Screenshot && s.kind != InputStepKind::Dump)
        return;
    const std::string path = (_folder.empty() ? std::string(".") : _folder) + "/" + s.arg;
    std::string why;
    bool ok =
        s.kind == InputStepKind::Dump ? SceneDump::Write(path, &why) : Display::SaveScreenshot(path, &why);
    if (!ok) {
        Fail(1, why);
        return;
    }
    Next();
}

}  // namespace engine

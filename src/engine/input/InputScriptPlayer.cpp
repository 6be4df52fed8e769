/*
 * Runs a list of scripted steps against the live game, with one cursor (_index) shared by two
 * frame hooks. OnInput sends the pointer, key and text steps and checks the waits, and OnDrawn
 * writes the file steps after drawing. Next moves the cursor and clears the per-step state, while
 * Fail leaves the cursor in place and stops both hooks. A step that ends in OnInput can hand over
 * to a screenshot or dump in the same frame, so the file shows the result of that input.
 */
#include "engine/input/InputScriptPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/SceneDump.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace engine {
namespace {

// An active object by name, or by its hierarchy path from a root when the text has a '/'.
bool ActiveObjectNamed(const std::string& nameOrPath) {
    // With a slash the whole path from the root must match: "Root/Panel/Button" is found,
    // "Panel/Button" under Root is not.
    const bool path = nameOrPath.find('/') != std::string::npos;
    for (GameObject* go : GameObject::FindAll(false)) {
        if (!path) {
            if (go->name() == nameOrPath)
                return true;
            continue;
        }
        std::string full = go->name();
        // Builds the path from the leaf upwards: "Button", then "Panel/Button", then
        // "Root/Panel/Button".
        for (Transform* t = go->transform().parent(); t; t = t->parent())
            full = t->gameObject().name() + "/" + full;
        if (full == nameOrPath)
            return true;
    }
    return false;
}

// %g drops trailing zeros, so a failure message reads "10 s" or "2.5 s".
std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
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
    // An empty script counts as finished at once, since Next is never called to set the flag.
    _finished = _script.steps.empty();
}

// Both hooks capture this, so they must be gone before the object is.
InputScriptPlayer::~InputScriptPlayer() {
    Application::RemoveHook(_inputHook);
    Application::RemoveHook(_drawHook);
}

void InputScriptPlayer::Append(InputScript more) {
    for (InputStep& s : more.steps)
        _script.steps.push_back(std::move(s));
    // Playing resumes at the old cursor when steps were added after the end; adding an empty
    // script leaves a finished player finished. A failure is not cleared, so steps added after one
    // do not run.
    _finished = _index >= _script.steps.size();
}

// Reading resets the sum, so the same writing time is not handed out twice.
double InputScriptPlayer::TakeFileSeconds() {
    const double spent = _fileSeconds;
    _fileSeconds = 0;
    return spent;
}

void InputScriptPlayer::Next() {
    ++_index;
    _phase = 0;
    _started = false;
    if (_index >= _script.steps.size())
        _finished = true;
}

// Reads the step under the cursor, so it has to be called before Next. The non-zero status is what
// makes failed() true.
void InputScriptPlayer::Fail(int status, const std::string& why) {
    const InputStep& s = _script.steps[_index];
    _status = status;
    _failure = "input script line " + std::to_string(s.line) + " (" + s.source + "): " + why;
}

void InputScriptPlayer::OnInput() {
    if (_finished || failed())
        return;
    const double now = Time::unscaledTime();
    while (_index < _script.steps.size()) {
        const InputStep& s = _script.steps[_index];
        // The clock of a step starts on the first frame that reaches it, so elapsed is 0 there and
        // time overrun by an earlier step is not carried over.
        if (!_started) {
            _started = true;
            _startedAt = now;
        }
        const double elapsed = now - _startedAt;
        switch (s.kind) {
            case InputStepKind::Tap:
                // Down on the first visit, up on the second: the frame between them lets the game
                // see the finger held.
                if (_phase++ == 0) {
                    InputInjector::WindowPointerDown({s.x1, s.y1});
                } else {
                    InputInjector::WindowPointerUp({s.x1, s.y1});
                    Next();
                }
                return;
            case InputStepKind::Press:
                InputInjector::WindowPointerDown({s.x1, s.y1});
                Next();
                return;
            case InputStepKind::Release:
                InputInjector::WindowPointerUp({s.x1, s.y1});
                Next();
                return;
            case InputStepKind::Drag:
                // Three phases: press, moves, release. With S = 0.5 and frames 0.1 s apart, the
                // moves cover 0.2, 0.4, 0.6, 0.8 and 1.0 of the way, and the release follows a
                // frame later. The clock runs from the press.
                if (_phase == 0) {
                    InputInjector::WindowPointerDown({s.x1, s.y1});
                    _phase = 1;
                } else if (_phase == 1) {
                    // A zero length would divide by zero, so it jumps straight to the end point;
                    // min keeps a long frame from overshooting it.
                    double f = s.seconds > 0 ? std::min(1.0, elapsed / s.seconds) : 1.0;
                    InputInjector::WindowPointerMove({s.x1 + static_cast<float>(f) * (s.x2 - s.x1),
                                                      s.y1 + static_cast<float>(f) * (s.y2 - s.y1)});
                    if (f >= 1.0)
                        _phase = 2;
                } else {
                    InputInjector::WindowPointerUp({s.x2, s.y2});
                    Next();
                }
                return;
            case InputStepKind::Key:
                // The phase is read here before the next line raises it: 0 sends key down, 1 sends
                // key up.
                InputInjector::WindowKey(s.arg, _phase == 0);
                if (_phase++ == 1)
                    Next();
                return;
            case InputStepKind::Text:
                // A frame of its own: a press in the same frame would end the field's focus before
                // the field reads what was typed.
                InputInjector::WindowText(s.arg);
                Next();
                return;
            case InputStepKind::Wait:
                // The small tolerance keeps rounding in the time sum from costing an extra frame.
                if (elapsed + 1e-9 < s.seconds)
                    return;
                Next();
                continue;
            case InputStepKind::WaitUntil:
                // Looked up before the timeout is tested, so an object that appears on the last
                // frame still counts.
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
    // Handles one file step per frame, so two screenshots in a row show two successive frames.
    if (_finished || failed() || _index >= _script.steps.size())
        return;
    const InputStep& s = _script.steps[_index];
    if (s.kind != InputStepKind::Screenshot && s.kind != InputStepKind::Dump)
        return;
    // Without the "." an empty folder would turn the path into one at the file system's root.
    const std::string path = (_folder.empty() ? std::string(".") : _folder) + "/" + s.arg;
    std::string why;
    const auto started = std::chrono::steady_clock::now();
    bool ok =
        s.kind == InputStepKind::Dump ? SceneDump::Write(path, &why) : Display::SaveScreenshot(path, &why);
    // Added up before the result is checked, so a failed write's time is counted too.
    _fileSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!ok) {
        Fail(1, why);
        return;
    }
    Next();
}

}  // namespace engine

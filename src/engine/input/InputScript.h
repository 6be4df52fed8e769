#pragma once
// A script of timed input for a running game, one step a line, in canvas pixels (1080x1920, origin
// bottom-left, y up: the points a scene dump gives):
//   tap X Y                  press, and release on the next frame
//   press X Y / release X Y  the finger goes down or up there
//   drag X1 Y1 X2 Y2 S       press at the first point, move to the second over S seconds, release
//   key NAME                 a key down and up (SDL's key names: Escape, Return, Backspace, A, F1 ...)
//   text "..."               typed text, for the input field that has the focus (\" and \\ inside)
//   wait S                   let S seconds of real game time pass
//   wait-until NAME [T]      wait until an active object has that name, or that hierarchy path
//                            ("Root/Panel/Button"), for at most T seconds (default 10)
//   screenshot NAME          the canvas as NAME.png once drawn
//   dump NAME                the scene dump as NAME.json
// Blank lines and everything from a # outside quotes are ignored. NAME of a file is letters, digits,
// '_', '-' and '.', not starting with '.'; the file goes to the script's output folder.
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class InputStepKind { Tap, Press, Release, Drag, Key, Text, Wait, WaitUntil, Screenshot, Dump };

struct InputStep {
    InputStepKind kind = InputStepKind::Wait;
    int line = 0;        // 1-based line in the script
    std::string source;  // the line as written, trimmed
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double seconds = 0;  // drag and wait length, wait-until timeout
    std::string arg;     // key name, text, object name or path, file name (with its extension)
};

struct InputScript {
    static constexpr double kDefaultTimeout = 10.0;

    std::vector<InputStep> steps;

    // The steps of a script's text; none with "line N: why" when a line is not a step.
    static std::optional<InputScript> Parse(const std::string& text, std::string* error = nullptr);
    static std::optional<InputScript> Load(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine

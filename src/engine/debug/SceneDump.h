#pragma once
// A picture in words of what is on the screen: every active object of the loaded scenes (the active
// scene and the objects kept across loads), in hierarchy order (roots in creation order, each parent
// before its children, children in sibling order), as JSON. Each object gives its hierarchy path and
// name, its rectangle on the 1080x1920 canvas in pixels (origin bottom-left, y up, the same points an
// input script taps) for interface rectangles, sprite renderers and colliders through the camera that
// shows them, and where it has them: its visible text, sprite, colour and alpha, sorting layer and
// order, and whether it takes input (an interactable button or selectable, an enabled collider).
// While the debug options panel shows, "debugPanel" lists its headers, entries and open enumerations'
// options with their canvas rectangles.
#include <string>

namespace engine {

struct SceneDump {
    static std::string Json();
    // False with a reason when the file cannot be written.
    static bool Write(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine

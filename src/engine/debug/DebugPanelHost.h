#pragma once
// Shows the debug options panel (DebugPanel) over the game with Dear ImGui: F1 toggles it. It draws
// at the end of the frame's draw phase, in window pixels, above the game's canvas, and reads input
// from the same SDL events as the game, the pointer's place included, so events an input script
// injects into the window reach it as a mouse's do. While it is shown, a press on it (and that press's
// moves and release), the wheel over it and keys typed into one of its fields are its own: the game
// never sees them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct DebugPanelHost {
    static bool Open(SDL_Window* window, SDL_Renderer* renderer, std::string* error = nullptr);
    static void Close();
    static bool IsOpen();

    static void SetVisible(bool visible);
    static bool visible();
    static void Toggle();
    // True while the panel takes the mouse or the keyboard (the game should leave that input alone).
    static bool WantsInput();

    // Called each frame between the platform backend's new frame and ImGui's, where input state can be
    // set directly (headless runs and tests, where SDL's mouse state does not move).
    static void SetInputHook(std::function<void()> hook);
    // The rectangle (window pixels) where an entry was last drawn, cut to the part of it that shows;
    // none when it was not drawn or is scrolled out of sight.
    struct Rect {
        float x, y, w, h;
    };
    static std::optional<Rect> LastRect(const std::string& category, const std::string& name);

    // What the panel last drew, on the game's canvas (pixels, origin bottom-left, y up: the points an
    // input script taps): each category's header (no name), each entry, and the options of an open
    // enumeration (with the option's name), each cut to the part that shows and left out when none
    // does. Empty while the panel is hidden.
    struct CanvasItem {
        std::string category, name, option;
        Rect rect;
    };
    static std::vector<CanvasItem> CanvasItems();
};

}  // namespace engine

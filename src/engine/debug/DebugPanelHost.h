#pragma once
// Shows the debug options panel (DebugPanel) over the game with Dear ImGui: F1 toggles it. It draws
// at the end of the frame's draw phase, in window pixels, above the game's canvas, and reads input
// from the same SDL events as the game (ask WantsInput() before acting on a click).
#include <functional>
#include <optional>
#include <string>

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
    // The rectangle (window pixels) where an entry was last drawn; none when it was not drawn.
    struct Rect {
        float x, y, w, h;
    };
    static std::optional<Rect> LastRect(const std::string& category, const std::string& name);
};

}  // namespace engine

#pragma once
// The window and its renderer. The game draws on a fixed 1080x1920 logical canvas that SDL scales
// into the window with letterboxing, so every screen looks the same at any window size.
#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;

struct DisplayOptions {
    bool headless = false;  // SDL's dummy video driver and the software renderer
    int windowWidth = 540;
    int windowHeight = 960;
    std::string title = "Stridemix";
};

struct Display {
    static bool Open(const DisplayOptions& options, std::string* error = nullptr);
    static void Close();
    static bool IsOpen();
    static SDL_Window* window();
    static SDL_Renderer* renderer();
    static bool headless();

    // Window size in pixels and the canvas area inside it.
    static int windowWidth();
    static int windowHeight();

    // Polls SDL's queue: window close asks the application to quit; focus changes are passed on.
    // Every event also goes to the listeners (input, text), in the order they were added.
    static void PollEvents();
    using EventListener = std::function<void(const SDL_Event&)>;
    static int AddEventListener(EventListener listener);
    static void RemoveEventListener(int id);

    // Bumped each time a renderer is created: textures made for an earlier one must be made again.
    static std::uint64_t generation();

    // Writes what the canvas shows now as a PNG (call after drawing, before Present).
    static bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    static void Present();
};

}  // namespace engine

#pragma once
// The window and its renderer. The game draws on a fixed 1080x1920 logical canvas that SDL scales
// into the window with letterboxing, so every screen looks the same at any window size.
#include <string>

struct SDL_Window;
struct SDL_Renderer;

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
    // Other events go to the listeners (input, text).
    static void PollEvents();

    // Writes what the canvas shows now as a PNG (call after drawing, before Present).
    static bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    static void Present();
};

}  // namespace engine

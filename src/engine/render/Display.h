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
    // 0 x 0: a 9:16 window fitted to the display (see FitWindowSize).
    int windowWidth = 540;
    int windowHeight = 960;
    // Ask the renderer to wait for the display's refresh when presenting (where the driver can).
    bool vsync = false;
    std::string title = "Stridemix";
};

struct Display {
    static bool Open(const DisplayOptions& options, std::string* error = nullptr);
    static void Close();
    static bool IsOpen();
    static SDL_Window* window();
    static SDL_Renderer* renderer();
    static bool headless();
    // The renderer draws in memory (headless, or no accelerated one): its textures' pixels can be read.
    static bool software();

    // Window size in pixels and the canvas area inside it.
    static int windowWidth();
    static int windowHeight();
    // The default window for a display whose usable area (without panels and docks) is usableW x
    // usableH: 9:16, 90% of the usable height, narrower when the display is narrower than that.
    static void FitWindowSize(int usableW, int usableH, int& w, int& h);

    // Whether presenting waits for the display's refresh (the renderer took vsync).
    static bool vsync();
    // The refresh rate of the window's display in Hz (60 when it does not say).
    static int refreshRate();
    // Desktop fullscreen on and off (F11, Alt+Enter).
    static void ToggleFullscreen();
    static bool fullscreen();

    // Polls SDL's queue: window close asks the application to quit; the window being minimised or
    // hidden is the application's pause and loss of focus, its return their end (WindowPresence).
    // F11 and Alt+Enter toggle fullscreen. Every event also goes to the listeners (input, text), in the
    // order they were added.
    static void PollEvents();
    // Minimised or hidden: nothing the game draws would be seen.
    static bool away();
    // Sleeps until SDL has an event or timeoutMs passed, then polls (for a frame loop that stopped
    // drawing while the window is away).
    static void WaitForEvents(int timeoutMs);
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

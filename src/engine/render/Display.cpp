#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/render/PngFile.h"
#include "engine/render/WindowPresence.h"

namespace engine {
namespace {
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
bool g_headless = false;
bool g_vsync = false;
bool g_software = false;
WindowPresence g_presence;
Application::HookId g_pollHook = 0;
std::uint64_t g_generation = 0;
struct Listener {
    int id;
    Display::EventListener fn;
};
std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}
int g_nextListener = 0;
}  // namespace

namespace {
// Decoded images, the renderer's textures and drawn copies are blocks of megabytes that come and go
// with scenes. The C library would otherwise raise its mapping threshold after the first of them is
// freed and serve the next ones from its heaps (one per decoding thread), which keep freed memory
// instead of handing it back: a fixed threshold maps every such block on its own, so freeing it
// returns it to the system.
void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    static bool done = false;
    if (!done)
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
    done = true;
#endif
}
}  // namespace

bool Display::Open(const DisplayOptions& o, std::string* error) {
    ReturnLargeBlocksWhenFreed();
    g_headless = o.headless;
    if (o.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error)
            *error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    int w = o.windowWidth, h = o.windowHeight;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
            usable = {0, 0, 600, 1067};  // no display to ask: the 540x960 window of old
        FitWindowSize(usable.w, usable.h, w, h);
    }
    // On a high-density display the window is sized in the desktop's points and drawn at its pixels:
    // the renderer's output is the drawable size, and the logical canvas scales into that.
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    g_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!g_window) {
        if (error)
            *error = std::string("cannot open window: ") + SDL_GetError();
        return false;
    }
    const Uint32 vsync = o.vsync && !o.headless ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    Uint32 rflags = o.headless ? Uint32{SDL_RENDERER_SOFTWARE} : SDL_RENDERER_ACCELERATED | vsync;
    g_renderer = SDL_CreateRenderer(g_window, -1, rflags);
    if (!g_renderer && !o.headless)
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!g_renderer) {
        if (error)
            *error = std::string("cannot create renderer: ") + SDL_GetError();
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
        return false;
    }
    ++g_generation;
    // The driver may not offer what was asked: the frame loop caps the rate itself then. The software
    // renderer says it took vsync but presents at once (on the dummy driver and on X11 alike), so only
    // an accelerated renderer's word counts.
    SDL_RendererInfo info{};
    g_vsync = SDL_GetRendererInfo(g_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
              (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    g_software = SDL_GetRendererInfo(g_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    g_presence.Reset();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(g_renderer, kCanvasWidth, kCanvasHeight);
    SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_BLEND);
    g_pollHook = Application::AddHook(FramePhase::Input, &Display::PollEvents, -1000);
    return true;
}

void Display::Close() {
    Application::RemoveHook(g_pollHook);
    g_pollHook = 0;
    if (g_renderer)
        SDL_DestroyRenderer(g_renderer);
    if (g_window)
        SDL_DestroyWindow(g_window);
    g_renderer = nullptr;
    g_window = nullptr;
    g_vsync = false;
    g_software = false;
    g_presence.Reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Display::IsOpen() {
    return g_renderer != nullptr;
}
SDL_Window* Display::window() {
    return g_window;
}
SDL_Renderer* Display::renderer() {
    return g_renderer;
}
bool Display::headless() {
    return g_headless;
}
bool Display::software() {
    return g_software;
}

int Display::windowWidth() {
    int w = 0, h = 0;
    if (g_window)
        SDL_GetWindowSize(g_window, &w, &h);
    return w;
}

int Display::windowHeight() {
    int w = 0, h = 0;
    if (g_window)
        SDL_GetWindowSize(g_window, &w, &h);
    return h;
}

void Display::FitWindowSize(int usableW, int usableH, int& w, int& h) {
    h = usableH * 9 / 10;
    w = h * 9 / 16;
    if (w > usableW * 9 / 10) {
        w = usableW * 9 / 10;
        h = w * 16 / 9;
    }
    // The smallest window --window accepts.
    if (w < 90 || h < 160) {
        w = 90;
        h = 160;
    }
}

bool Display::vsync() {
    return g_vsync;
}

int Display::refreshRate() {
    SDL_DisplayMode mode{};
    const int index = g_window ? SDL_GetWindowDisplayIndex(g_window) : 0;
    if (SDL_GetCurrentDisplayMode(index < 0 ? 0 : index, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

bool Display::fullscreen() {
    return g_window &&
           (SDL_GetWindowFlags(g_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Display::ToggleFullscreen() {
    if (!g_window || g_headless)
        return;
    if (SDL_SetWindowFullscreen(g_window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Console::Warning(std::string("Display: cannot change fullscreen: ") + SDL_GetError());
}

bool Display::away() {
    return g_presence.away();
}

void Display::WaitForEvents(int timeoutMs) {
    SDL_WaitEventTimeout(nullptr, timeoutMs);
    PollEvents();
}

void Display::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                // In the order a phone reports going to the background and coming back.
                switch (g_presence.Apply(e.window.event)) {
                    case WindowPresence::Change::Left:
                        Application::SetFocus(false);
                        Application::SetPaused(true);
                        break;
                    case WindowPresence::Change::Returned:
                        Application::SetPaused(false);
                        Application::SetFocus(true);
                        break;
                    case WindowPresence::Change::None:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 || ((e.key.keysym.sym == SDLK_RETURN ||
                                                                        e.key.keysym.sym == SDLK_KP_ENTER) &&
                                                                       (e.key.keysym.mod & KMOD_ALT) != 0)))
                    ToggleFullscreen();
                break;
            default:
                break;
        }
        // A listener may add or remove listeners: walk a copy.
        auto listeners = Listeners();
        for (auto& l : listeners)
            l.fn(e);
    }
}

int Display::AddEventListener(EventListener listener) {
    Listeners().push_back({++g_nextListener, std::move(listener)});
    return g_nextListener;
}

void Display::RemoveEventListener(int id) {
    std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

std::uint64_t Display::generation() {
    return g_generation;
}

bool Display::SaveScreenshot(const std::string& path, std::string* error) {
    if (!g_renderer) {
        if (error)
            *error = "no display is open";
        return false;
    }
    // With a logical size the viewport is the letterboxed canvas; read it in window pixels.
    SDL_Rect viewport;
    SDL_RenderGetViewport(g_renderer, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(g_renderer, &sx, &sy);
    SDL_Rect rect{static_cast<int>(viewport.x * sx + 0.5f), static_cast<int>(viewport.y * sy + 0.5f),
                  static_cast<int>(viewport.w * sx + 0.5f), static_cast<int>(viewport.h * sy + 0.5f)};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error)
            *error = SDL_GetError();
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(g_renderer, &rect, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok && error)
        *error = std::string("cannot read the canvas for '") + path + "': " + SDL_GetError();
    if (ok)
        ok = PngFile::Save(surface, path, error);
    SDL_FreeSurface(surface);
    return ok;
}

void Display::Present() {
    if (g_renderer)
        SDL_RenderPresent(g_renderer);
}

}  // namespace engine

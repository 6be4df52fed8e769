// Draws the widget gallery: headless into a PNG, or in a window to try the widgets by hand.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include <SDL.h>

#include "app/shell/CommandLine.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/ui/WidgetGallery.h"

// Shows the engine's widgets through one display that is opened headless or as a window, depending
// on a flag. The headless path makes a single render call and reports the file. The window path
// builds the widgets once and then runs and presents frames until the application quits. Both
// paths meet at the same teardown, which resets the world while the display is still open.
int main(int argc, char** argv) {
    CLI::App cli{"Draws the engine's widget gallery."};
    std::string out = "widget_gallery.png";
    bool window = false;
    cli.add_option("--out", out, "PNG to write (headless)")->check(app::CommandLine::NotEmpty());
    cli.add_flag("--window", window, "Open a window instead and run until it is closed");
    if (auto status = app::CommandLine::Parse(cli, argc, argv, "gallery"))
        return *status;

    engine::DisplayOptions o;
    o.headless = !window;
    o.title = "Stridemix widget gallery";
    std::string error;
    if (!engine::Display::Open(o, &error)) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    if (!window) {
        if (!engine::WidgetGallery::RenderToPng(out, &error)) {
            std::fprintf(stderr, "gallery: %s\n", error.c_str());
            // Only the exit code is set here, so a failed write still goes through the teardown
            // below.
            status = 1;
        } else {
            std::printf("gallery: wrote %s\n", out.c_str());
        }
    } else {
        engine::WidgetGallery::Build();
        Uint64 last = SDL_GetPerformanceCounter();
        while (!engine::Application::IsQuitting()) {
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
            last = now;
            // A long pause counts as a quarter of a second at most: after a 2 s stall the widgets
            // advance by 0.25 s.
            engine::Application::RunFrame(dt > 0.25 ? 0.25 : dt);
            engine::Display::Present();
            SDL_Delay(16);
        }
    }
    engine::Application::ResetWorld();
    engine::Display::Close();
    SDL_Quit();
    return status;
}

// Draws the interface kit's test screen: headless into a PNG, or in a window to try it by hand. The
// safe area of a phone with a notch is simulated unless told otherwise. With --kit-sheet it draws the
// sheet of the baked kit instead (every panel, button role and state, counter, bar and icon), from the
// asset groups baked next to the executable.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/shell/CommandLine.h"
#include "engine/assets/AssetGroup.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "framework/ui/UIKitGallery.h"
#include "presentation/common/KitSheet.h"

// Opens one display and then takes one of three paths: the kit sheet if a path for it was given,
// otherwise the test screen as a PNG, or in a live window with --window. The sheet path loads its
// own asset groups, while the other two hand the work to the gallery and differ in who drives the
// frames. All paths that reach the end share the same clean-up and return the status they
// recorded.
int main(int argc, char** argv) {
    CLI::App cli{"Draws the interface kit's test screen."};
    std::string out = "ui_kit.png";
    // Empty means that no sheet was asked for. The option refuses an empty path, so the two cases
    // cannot be confused.
    std::string sheet;
    bool window = false;
    std::vector<float> notch{120, 80};
    cli.add_option("--out", out, "PNG to write (headless)")->check(app::CommandLine::NotEmpty());
    cli.add_option("--kit-sheet", sheet, "Write the sheet of the baked interface kit to this PNG (headless)")
        ->check(app::CommandLine::NotEmpty());
    cli.add_flag("--window", window, "Open a window instead and run until it is closed");
    cli.add_option("--notch", notch, "Pixels the safe area leaves out at the top and the bottom (0 0: none)")
        ->expected(2)
        ->check(app::CommandLine::Number(0, engine::kCanvasHeight));
    if (auto status = app::CommandLine::Parse(cli, argc, argv, "ui-kit-demo"))
        return *status;
    // Each value may pass its own range check and the sum still cover the whole screen, for
    // example with 60 percent of the height at both ends.
    if (notch[0] + notch[1] >= engine::kCanvasHeight)
        return app::CommandLine::Usage(cli, "ui-kit-demo",
                                       "--notch needs two sizes that leave part of the screen");
    // The rectangle starts at the bottom, so only the bottom size moves its origin while both
    // shorten it. The default 120 and 80 give y = 80 and a height 200 below the canvas height.
    const engine::Rect safeArea{0, notch[1], static_cast<float>(engine::kCanvasWidth),
                                static_cast<float>(engine::kCanvasHeight) - notch[0] - notch[1]};

    engine::DisplayOptions o;
    o.headless = !window;
    o.title = "Stridemix interface kit";
    std::string error;
    if (!engine::Display::Open(o, &error)) {
        std::fprintf(stderr, "ui-kit-demo: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    if (!sheet.empty()) {
        // The kit's group, and the start-up group for the sky behind it.
        engine::AssetStore store(engine::AssetStore::DefaultSettings());
        std::vector<std::unique_ptr<engine::AssetGroup>> groups;
        for (const char* key : {presentation::KitSprites::Group, "Init"}) {
            auto group = std::make_unique<engine::AssetGroup>(store, key);
            if (!group->Init(&error) || !group->Load()) {
                std::fprintf(stderr, "ui-kit-demo: the group %s does not load: %s\n", key, error.c_str());
                return 1;
            }
            groups.push_back(std::move(group));
        }
        // The kit's group is loaded first and therefore searched first, so it wins if both groups
        // hold a sprite of the same name.
        presentation::KitFactory kit([&groups](const std::string& name) -> std::shared_ptr<engine::Sprite> {
            for (auto& g : groups)
                if (auto s = g->FindSprite(name))
                    return engine::AssetSprites::Get(s);
            std::fprintf(stderr, "ui-kit-demo: no sprite %s\n", name.c_str());
            return nullptr;
        });
        if (!presentation::KitSheet::RenderToPng(kit, sheet, &error)) {
            std::fprintf(stderr, "ui-kit-demo: %s\n", error.c_str());
            status = 1;
        } else {
            std::printf("ui-kit-demo: wrote %s\n", sheet.c_str());
        }
        // Emptied before the groups go, because objects in the world may still hold their sprites.
        engine::Application::ResetWorld();
        groups.clear();
    } else if (!window) {
        if (!framework::UIKitGallery::RenderToPng(out, &error, safeArea)) {
            std::fprintf(stderr, "ui-kit-demo: %s\n", error.c_str());
            status = 1;
        } else {
            std::printf("ui-kit-demo: wrote %s\n", out.c_str());
        }
    } else {
        // Set before the screen is built, so that its first layout already keeps clear of the
        // notch.
        engine::Screen::SetSafeArea(safeArea);
        framework::UIKitGallery::Build();
        Uint64 last = SDL_GetPerformanceCounter();
        while (!engine::Application::IsQuitting()) {
            Uint64 now = SDL_GetPerformanceCounter();
            // Both counters are turned into doubles first; whole-number division would give 0 for
            // any frame shorter than a second.
            double dt = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
            last = now;
            // A long pause, such as 3 seconds while the window is held, moves the animations on by
            // only a quarter of a second instead of jumping.
            engine::Application::RunFrame(dt > 0.25 ? 0.25 : dt);
            engine::Display::Present();
            // Leaves the processor idle between frames and keeps the loop to about 60 frames a
            // second at most.
            SDL_Delay(16);
        }
    }
    // Runs for every path, before the display closes, so no scene object outlives it. After the
    // sheet path the world is already empty.
    engine::Application::ResetWorld();
    engine::Display::Close();
    SDL_Quit();
    return status;
}

// The stridemix executable: opens the window (or a hidden one with --headless), starts the game and
// runs the frame loop until the window closes or a frame or time limit is reached.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/shell/CommandLine.h"
#include "app/shell/RunSeed.h"
#include "app/shell/TestAids.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/ConsoleLogFile.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Simulation.h"
#include "engine/render/Display.h"
#include "engine/render/KeptFrame.h"
#include "engine/render/PixelMemory.h"
#include "engine/render/Screen.h"

namespace {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<double> fixedDt;
    std::string screenshot;
    std::optional<long> screenshotAt;
    std::optional<unsigned long long> seed;
    std::string window;  // empty: fitted to the display (540x960 headless)
    std::optional<int> fps;
    std::string logLevel = "info";
    std::vector<std::string> simulate;
    bool debugPanel = false;
    bool frameStats = false;
    // Frames before this one are left out of the frame times (a scripted stretch measured alone).
    std::optional<long> frameStatsFrom;
    app::TestAidOptions aids;
};

bool ParseWindow(const std::string& text, int& w, int& h) {
    int n = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &n) != 2 || n != static_cast<int>(text.size()))
        return false;
    return w >= 90 && h >= 160 && w <= 8192 && h <= 8192;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "stridemix: %s\n", message.c_str());
    return 1;
}

// The console also goes to Log.txt in the data folder; the previous run's is kept as Log.old.txt.
void StartLogFile(const std::string& folder) {
    std::string why;
    if (!engine::DataFile::KeepPreviousRun(folder + "/Log.txt", folder + "/Log.old.txt", &why) ||
        !engine::ConsoleLogFile::Open(folder + "/Log.txt", &why))
        engine::Console::Warning(why);
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    engine::PixelMemory::Install();
    auto sinceStart = [started] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };
    Options o;
    CLI::App cli{"Stridemix: a match-3 horse-racing game."};
    cli.add_flag("--headless", o.headless, "Run without a visible window (dummy video and audio drivers)");
    using app::CommandLine;
    cli.add_option("--data-dir", o.dataDir,
                   "Folder for the player's files (default: the per-user data folder)")
        ->check(CommandLine::NotEmpty());
    cli.add_option("--frames", o.frames, "Stop after N frames")->transform(CommandLine::Integer<long>(1));
    cli.add_option("--seconds", o.seconds, "Stop after S seconds of game time")
        ->check(CommandLine::Positive());
    cli.add_option("--fixed-dt", o.fixedDt, "Advance every frame by exactly S seconds")
        ->check(CommandLine::Number(0.0001, 1.0));
    cli.add_option("--screenshot", o.screenshot,
                   "Write the canvas as a PNG to FILE (at exit, or see --screenshot-at)")
        ->check(CommandLine::NotEmpty());
    cli.add_option("--screenshot-at", o.screenshotAt, "Take the screenshot at frame N")
        ->transform(CommandLine::Integer<long>(1));
    cli.add_option("--seed", o.seed, "Seed the random sources")
        ->transform(CommandLine::Integer<unsigned long long>());
    cli.add_option("--window", o.window,
                   "Window size WxH in pixels (default: 9:16 fitted to the display; 540x960 headless)");
    cli.add_option("--fps", o.fps,
                   "Cap the frame rate at N instead of waiting for the display's refresh (also headless, "
                   "which otherwise runs as fast as it can)")
        ->transform(CommandLine::Integer<int>(1, 1000));
    cli.add_option("--log-level", o.logLevel, "Console detail: error, warning, info or debug")
        ->check(CLI::IsMember({"error", "warning", "info", "debug"}));
    cli.add_flag("--debug-panel", o.debugPanel,
                 "Enable the debug options panel and show it open (F1 hides it)");
    cli.add_flag("--frame-stats", o.frameStats,
                 "At exit print the frame times (p50, p99, worst) and when the first frame and each scene "
                 "came, in real milliseconds since the start");
    cli.add_option("--frame-stats-from", o.frameStatsFrom,
                   "With --frame-stats: count the frame times from frame N on (the frames before it, such as "
                   "the start-up and the scene loads, are left out)")
        ->transform(CommandLine::Integer<long>(1, 100000000));
    cli.add_option("--dump-scene", o.aids.dumpScene,
                   "Write every active object as JSON to FILE (at exit, or see --dump-at)")
        ->check(CommandLine::NotEmpty());
    cli.add_option("--dump-at", o.aids.dumpAt, "Take the scene dump at frame N")
        ->transform(CommandLine::Integer<long>(1));
    cli.add_option("--event-log", o.aids.eventLog,
                   "Write sounds, mixer volumes, haptics, scene changes and popups as JSON lines to FILE")
        ->check(CommandLine::NotEmpty());
    cli.add_option(
           "--input-script", o.aids.inputScript,
           "Play taps, drags, keys, text and waits from FILE into the window; its end ends the run "
           "(unless --frames or --seconds); a wait that times out exits with status 3. FILE '-' reads the "
           "steps from standard input as they come: each time all have run the game prints "
           "'input-script: ready' and waits for the next line; the input's end ends the run")
        ->check(CommandLine::NotEmpty());
    cli.add_option(
        "--start-derby", o.aids.startDerby,
        "Once the lobby has settled, start the derby with this configuration id (as its card's Play would)");
    cli.add_option("--script-out", o.aids.scriptOut,
                   "Folder for the script's screenshots and dumps (default: the script's folder)")
        ->check(CommandLine::NotEmpty());
    cli.add_option("--simulate", o.simulate,
                   "Make a platform stand-in fail or hang (repeatable): offline, "
                   "no-remote-config, backend-fail, download-stall, ...; notch: a phone's notch and home bar "
                   "(the safe area leaves 120 px off the top and 100 off the bottom)");

    cli.set_version_flag("--version", "stridemix " + engine::AppInfo::Version(),
                         "Print the version and exit");
    if (auto status = CommandLine::Parse(cli, argc, argv, "stridemix"))
        return *status;
    int winW = 0, winH = 0;
    if (o.window.empty() && o.headless)
        o.window = "540x960";
    if (!o.window.empty() && !ParseWindow(o.window, winW, winH))
        return CommandLine::Usage(cli, "stridemix",
                                  "--window: '" + o.window + "' is not WxH (at least 90x160)");
    if (o.screenshotAt && o.screenshot.empty())
        return CommandLine::Usage(cli, "stridemix", "--screenshot-at needs --screenshot FILE");
    app::TestAids aids;
    if (std::string why; !aids.Prepare(o.aids, &why))
        return CommandLine::Usage(cli, "stridemix", why);
    // Without --data-dir the per-user folder comes from the environment; an empty HOME must not make it
    // a folder under the root.
    std::string dataDir = o.dataDir.empty() ? engine::Paths::DefaultPersistentDataPath() : o.dataDir;
    if (dataDir.empty())
        return CommandLine::Usage(
            cli, "stridemix",
            "no per-user data folder (HOME and XDG_DATA_HOME are unset or not absolute); "
            "pass --data-dir DIR");

    for (const auto& name : o.simulate) {
        std::string why;
        if (!engine::Simulation::Enable(name, &why))
            return CommandLine::Usage(cli, "stridemix", "--simulate: " + why);
    }
    if (engine::Simulation::IsActive("notch"))
        engine::Screen::SetSafeArea({0, engine::NotchBottom, static_cast<float>(engine::kCanvasWidth),
                                     engine::kCanvasHeight - engine::NotchTop - engine::NotchBottom});

    engine::ConsoleLevel level = engine::ConsoleLevel::Log;
    engine::Console::ParseLevel(o.logLevel, level);
    engine::Console::SetLevel(level);
    if (o.seed)
        app::RunSeed::Apply(*o.seed);
    if (o.fixedDt)
        engine::Time::SetFixedDelta(*o.fixedDt);

    std::string error;
    if (!engine::Paths::SetPersistentDataPath(dataDir, &error))
        return Fail(error);
    // One game at a time on a data folder (held until the process ends), before anything in it is
    // touched: a second one would write over the first one's saves and log.
    engine::DataFolderLock folderLock;
    if (!folderLock.Acquire(engine::Paths::PersistentDataPath(), &error))
        return Fail(error);
    StartLogFile(engine::Paths::PersistentDataPath());
    // Downloaded asset groups are a cache: in the per-user cache folder, unless a folder of its own was
    // asked for with --data-dir, which then keeps everything (a test, a second player).
    if (o.dataDir.empty())
        engine::Paths::SetAssetCachePath(engine::Paths::AdoptAssetCache(engine::Paths::PersistentDataPath(),
                                                                        engine::Paths::DefaultCachePath()));
    auto prefs =
        engine::PreferencesStore::Open(engine::Paths::PersistentDataPath() + "/prefs.sqlite3", &error);
    if (!prefs)
        return Fail(error);
    engine::Preferences::Use(prefs.get());

    engine::DisplayOptions display;
    display.headless = o.headless;
    display.windowWidth = winW;
    display.windowHeight = winH;
    // Fixed-step runs go as fast as they can; an explicit cap replaces the display's refresh.
    display.vsync = !o.fixedDt && !o.fps;
    if (!engine::Display::Open(display, &error))
        return Fail(error);
    // The software renderer's frames stay in the window: each draws only where it differs from the last.
    engine::KeptFrame::SetOn(engine::Display::software());

    if (!aids.OpenEventLog(&error)) {
        engine::Display::Close();
        return Fail(error);
    }
    aids.StartScript();

    app::BootOptions boot;
    boot.debugPanel = o.debugPanel;
    if (!app::Boot(&error, boot)) {
        engine::Display::Close();
        return Fail(error.empty() ? "start-up failed" : error);
    }

    // What --frame-stats reports: each frame's own work (not the wait for the next one) and when the
    // first frame was shown and each scene became active, on the real clock.
    engine::FrameStats frameTimes;
    double firstFrameAt = -1;
    std::string scenesAt;
    auto sceneWatch = engine::SceneManager::activeSceneChanged().Connect(
        [&](const std::string&, const std::string& current) {
            scenesAt += ", " + current + " at " + std::to_string(std::lround(sinceStart())) + " ms";
        });

    bool shotTaken = false;
    int status = 0;
    auto takeShot = [&] {
        std::string why;
        if (!engine::Display::SaveScreenshot(o.screenshot, &why)) {
            std::fprintf(stderr, "stridemix: %s\n", why.c_str());
            status = 1;
        }
        shotTaken = true;
    };

    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    long frame = 0;
    // Fixed-step and headless runs are uncapped unless --fps asks. With vsync presenting paces; the cap
    // at twice the refresh rate is only there for a driver whose vsync does not wait after all (a
    // compositor that stops it for a covered window).
    const bool pace = o.fps || (!o.headless && !o.fixedDt);
    engine::FramePacer pacer;
    auto seconds = [freq] {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(freq);
    };
    while (!engine::Application::IsQuitting()) {
        // A minimised or hidden window: nothing is drawn and nothing runs (the game is in the
        // background, as on a phone) until it comes back or is closed.
        if (engine::Display::away()) {
            engine::Display::WaitForEvents(250);
            last = SDL_GetPerformanceCounter();
            pacer.Restart();
            continue;
        }
        if (aids.WaitForSteps())
            last = SDL_GetPerformanceCounter();
        Uint64 now = SDL_GetPerformanceCounter();
        double real = static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        if (frame == 0)
            real = 1.0 / 60.0;
        if (real > 0.25)
            real = 0.25;  // a stall (debugger, drag of the window) is not a time jump
        engine::Application::RunFrame(real);
        ++frame;
        bool last_frame = (o.frames && frame >= *o.frames) ||
                          (o.seconds && engine::Time::unscaledTime() + 1e-9 >= *o.seconds);
        last_frame = aids.AfterFrame(frame, o.frames || o.seconds) || last_frame;
        if (!o.screenshot.empty() && !shotTaken &&
            ((o.screenshotAt && frame == *o.screenshotAt) || (!o.screenshotAt && last_frame)))
            takeShot();
        engine::Display::Present();
        if (o.frameStats) {
            // A script's screenshots and dumps are the tool's work, not the game's.
            const double toolMs = aids.TakeScriptFileSeconds() * 1000.0;
            if (!o.frameStatsFrom || frame >= *o.frameStatsFrom)
                frameTimes.Add(static_cast<double>(SDL_GetPerformanceCounter() - now) * 1000.0 /
                                   static_cast<double>(freq) -
                               toolMs);
            if (firstFrameAt < 0)
                firstFrameAt = sinceStart();
        }
        if (last_frame)
            break;
        if (pace) {
            pacer.SetRate(o.fps                      ? *o.fps
                          : engine::Display::vsync() ? 2 * engine::Display::refreshRate()
                                                     : engine::Application::targetFrameRate());
            const double wait = pacer.WaitAfterFrame(seconds());
            if (wait > 0)
                SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
    if (!o.screenshot.empty() && !shotTaken)
        takeShot();
    status = aids.Finish(status);
    engine::SceneManager::activeSceneChanged().Disconnect(sceneWatch);
    if (o.frameStats) {
        std::printf("frame-stats: %s\n", frameTimes.Summary().c_str());
        std::printf("frame-stats: first frame at %ld ms%s\n", std::lround(firstFrameAt), scenesAt.c_str());
        if (engine::KeptFrame::on()) {
            const engine::KeptFrame::Counts kept = engine::KeptFrame::counts();
            std::printf("frame-stats: drawn in full %ld, in part %ld, unchanged %ld (mismatched %ld)\n",
                        kept.full, kept.partial, kept.unchanged, kept.mismatched);
        }
    }

    const std::string stopped = app::StartupFailureMessage();
    app::Shutdown();
    engine::Display::Close();
    engine::Preferences::Use(nullptr);
    prefs.reset();
    if (!stopped.empty()) {
        if (!o.headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Stridemix", stopped.c_str(), nullptr);
        status = Fail(stopped);
    }
    SDL_Quit();
    engine::ConsoleLogFile::Close();
    return status;
}

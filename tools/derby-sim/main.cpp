// derby-sim: starts the real game headless on a fresh data folder at a fixed delta, lets a bot play the
// tutorial's derby and then normal derbies through the real managers, rules and game mode, with the
// headless stand-ins playing the board's and the screens' parts, and checks what every derby left behind:
// each race's standings, the saved gold, trophies, statistics and stamina, and the derby's analytics
// events with their parameters.
//
//   derby-sim [--derbies N] [--seed S] [--mix LIST] [--fixed-dt DT] [--keep DIR] [--wall-time] [--verbose]
//
// The derby count includes the tutorial's. --mix lets the bot draw, per derby and from the seed, what a
// player also does: leave the derby, switch away from the game and back, play with a multiplier, let the
// time run out, take a derby whose last round eliminates, refill the horse's stamina, and play the lobby's
// tutorial parts. Every random source and clock of the run follows the seed and the fixed step, so one
// seed prints one output, line for line (the wall time only with --wall-time).
//
// Prints each derby's final standings, the gold and trophies before and after and the analytics event
// names in order, then the situations the run reached and one line
// "derbies=N finished=F eliminated=E left=L violations=V"; exits non-zero when V > 0 or when the run could
// not go on.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DerbyLedger.h"
#include "DerbySimBot.h"
#include "app/Boot.h"
#include "app/shell/CommandLine.h"
#include "app/startup/StartupFailure.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "framework/core/EventBusService.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZFreshSeeds.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "game/mode/presenter/HeadlessDerbyPresenter.h"
#include "managers/tutorial/TutorialHelper.h"
#include "services/ServiceContainer.h"

namespace {

struct Options {
    int derbies = 3;
    std::uint64_t seed = 1;
    double fixedDt = 0.05;
    std::string mix = "none";
    std::string keep;
    bool wallTime = false;
    bool verbose = false;
};

// The folder for the player's files: a fresh one gone when the run ends, or the one given to keep, which
// must be new or empty so that the run starts as a first launch.
class DataFolder {
public:
    explicit DataFolder(const std::string& keep) {
        if (!keep.empty()) {
            std::error_code error;
            std::filesystem::create_directories(keep, error);
            if (!error && std::filesystem::is_directory(keep) && std::filesystem::is_empty(keep))
                _path = std::filesystem::absolute(keep).string();
            else
                _problem = keep + " is not an empty folder";
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "derby-sim-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            _path = made;
            _remove = true;
        } else {
            _problem = "no temporary folder";
        }
    }
    ~DataFolder() {
        if (_remove && !_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(_path, ignored);
        }
    }
    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _path;
    std::string _problem;
    bool _remove = false;
};

// The run's wall clock starts at a fixed moment and moves with the fixed step (and with the time the bot
// spends away from the game), so timers, energy and sessions repeat with the seed.
constexpr std::int64_t kRunStartUnixSeconds = 1798761600;  // 2027-01-01 00:00:00 UTC

NormalModeManager* HostedManager() {
    GameManagerContainer* container = GameManagerContainer::Instance();
    return container && container->IsAllManagersReady() ? container->NormalMode() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{
        "derby-sim: plays the tutorial's derby and normal derbies headless and checks their results."};
    using app::CommandLine;
    cli.add_option("--derbies", o.derbies, "Derbies to play, the tutorial's included (default 3)")
        ->transform(CommandLine::Integer<int>(1));
    cli.add_option("--seed", o.seed, "Seed of the game's and the bot's random sources (default 1)")
        ->transform(CommandLine::Integer<std::uint64_t>());
    cli.add_option("--fixed-dt", o.fixedDt, "Seconds of game time per frame (default 0.05)")
        ->check(CommandLine::Number(0.005, 0.1));
    cli.add_option("--mix", o.mix,
                   "What the bot may do besides playing, drawn per derby from the seed: all, none, or a "
                   "comma list of " +
                       DerbySimMix::Names() + " (default none)");
    cli.add_option("--keep", o.keep, "Keep the player's data folder here (a new or empty folder)")
        ->check(CommandLine::NotEmpty());
    cli.add_flag("--wall-time", o.wallTime, "Print the wall time of each derby (differs run to run)");
    cli.add_flag("--verbose", o.verbose, "Print the bot's choices and the game's console");
    if (auto status = CommandLine::Parse(cli, argc, argv, "derby-sim"))
        return *status;

    DerbySimMix mix;
    if (std::string problem; !DerbySimMix::Parse(o.mix, mix, problem)) {
        std::fprintf(stderr, "derby-sim: --mix: %s\n", problem.c_str());
        return 2;
    }

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Console::SetLevel(o.verbose ? engine::ConsoleLevel::Log : engine::ConsoleLevel::Error);
    engine::Random::InitState(o.seed);
    framework::ZExtensions::SeedRng(o.seed * 131 + 7);
    framework::detail::ZFollowFreshSeeds(o.seed * 2654435761u + 11);
    engine::Clock::SetFixed(engine::SysMicros(std::chrono::seconds(kRunStartUnixSeconds)));
    engine::Time::SetFixedDelta(o.fixedDt);

    DataFolder folder(o.keep);
    std::string error = folder.Problem();
    if (folder.Path().empty() || !engine::Paths::SetPersistentDataPath(folder.Path(), &error)) {
        std::fprintf(stderr, "derby-sim: no data folder: %s\n", error.c_str());
        return 1;
    }
    auto prefs =
        engine::PreferencesStore::Open(engine::Paths::PersistentDataPath() + "/prefs.sqlite3", &error);
    if (!prefs) {
        std::fprintf(stderr, "derby-sim: %s\n", error.c_str());
        return 1;
    }
    engine::Preferences::Use(prefs.get());
    engine::DisplayOptions display;
    display.headless = true;
    display.windowWidth = 180;
    display.windowHeight = 320;
    if (!engine::Display::Open(display, &error)) {
        std::fprintf(stderr, "derby-sim: %s\n", error.c_str());
        return 1;
    }
    // Nobody looks at the frames: the game's frames run in full (layout included) but draw nothing, so the
    // time a derby takes is the game's own work.
    engine::Painter::SetDrawing(false);
    if (!app::Boot(&error)) {
        engine::Display::Close();
        std::fprintf(stderr, "derby-sim: %s\n", error.empty() ? "start-up failed" : error.c_str());
        return 1;
    }

    int status = 0;
    {
        engine::RandomSource boardRandom(o.seed * 31 + 17);
        static framework::EventBusService noBus;
        auto bus = []() -> framework::IEventBusService& {
            auto* services = app::ServiceContainer::Instance();
            return services && services->EventBus() ? *services->EventBus() : noBus;
        };
        std::unique_ptr<HeadlessDerbyPresenter> presenter;
        std::unique_ptr<DerbySimBot> bot;
        DerbyLedger ledger(o.verbose, o.wallTime);

        const float dt = static_cast<float>(o.fixedDt);
        // Every derby gets this much game time; a derby that takes longer is stuck.
        constexpr double kDerbyTimeLimit = 1800;
        double sinceProgress = 0;
        int seen = 0;
        std::string stopped;
        const auto step = std::chrono::microseconds(static_cast<std::int64_t>(std::llround(o.fixedDt * 1e6)));
        while (!engine::Application::IsQuitting()) {
            engine::Clock::Advance(step);
            engine::Application::RunFrame(dt);
            // Nothing is drawn (see above), but each frame still ends as the game's do, so a renderer
            // never queues frames behind the simulation.
            engine::Display::Present();
            // The stand-in views join once the services that carry the board's messages are up.
            if (!presenter && app::ServiceContainer::Instance() &&
                app::ServiceContainer::Instance()->EventBus()) {
                presenter = std::make_unique<HeadlessDerbyPresenter>(HostedManager, bus(), boardRandom, [] {
                    return TutorialHelper::IsPartComplete(TutorialPartId::Core);
                });
                bot = std::make_unique<DerbySimBot>(*presenter, ledger, mix, o.seed, o.verbose);
            }
            ledger.Watch();
            if (presenter) {
                presenter->Update(dt);
                ledger.Follow(presenter->Manager());
                bot->SetAllowNextDerby(ledger.DerbyCount() < o.derbies);
                bot->Step(dt);
            }
            sinceProgress = ledger.DerbyCount() + ledger.EndedCount() != seen ? 0 : sinceProgress + dt;
            seen = ledger.DerbyCount() + ledger.EndedCount();
            if (ledger.EndedCount() >= o.derbies)
                break;
            if (bot && !bot->Stuck().empty()) {
                stopped = bot->Stuck();
                break;
            }
            if (sinceProgress > kDerbyTimeLimit) {
                stopped = "no progress for " + std::to_string(static_cast<int>(kDerbyTimeLimit)) +
                          " s of game time";
                break;
            }
        }
        if (stopped.empty() && engine::Application::IsQuitting())
            stopped = app::StartupFailureMessage().empty() ? "the game quit" : app::StartupFailureMessage();
        ledger.Finish();
        if (!stopped.empty())
            std::printf("stopped: %s\n", stopped.c_str());
        ledger.PrintSituations();
        std::printf("derbies=%d finished=%d eliminated=%d left=%d violations=%d\n", ledger.DerbyCount(),
                    ledger.FinishedCount(), ledger.EliminatedCount(), ledger.LeftCount(),
                    ledger.ViolationCount());
        if (ledger.ViolationCount() > 0 || !stopped.empty() || ledger.EndedCount() < o.derbies)
            status = 1;
        bot.reset();
        presenter.reset();
    }
    app::Shutdown();
    engine::Display::Close();
    engine::Preferences::Use(nullptr);
    prefs.reset();
    SDL_Quit();
    return status;
}

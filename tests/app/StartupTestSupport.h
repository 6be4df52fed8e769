#pragma once
// A world for running the start-up in the test process: an in-memory preferences store, the local
// platform stand-ins over a temporary data folder and a temporary configuration server, the logging
// channels with the initializer's channel switched on, and the init scene built on request. Frames are
// stepped with a fixed delta; nothing sleeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/InitSceneInitializer.h"
#include "app/shell/InitScene.h"
#include "app/startup/InitializerManager.h"
#include "app/startup/StartupFailure.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Simulation.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"
#include "managers/store/StoreManager.h"
#include "presentation/common/popups/StartupPopups.h"
#include "services/config/AppConfig.h"
#include "services/scenes/SceneName.h"
#include "support/engine/FakeBackend.h"
#include "support/engine/TempDir.h"
#include "support/framework/LogLines.h"

namespace app_testing {

using testing_support::FakeBackend;

// The loading progress of a whole start-up, in order.
inline std::vector<int> AllProgress() {
    return {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 100};
}

class StartupWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        engine::Application::ResetWorld();
        // A table of cases runs SetUp again for each case: every piece of state starts afresh.
        data = std::make_unique<testing_support::TempDir>();
        progress.clear();
        readyText.clear();
        chainsReady = 0;
        console.Clear();
        engine::Simulation::Reset();
        app::StartupFailure::Clear();
        StoreManager::IsProcessingPurchase = false;
        engine::AppInfo::SetVersion("1.1.0");
        prefs = engine::PreferencesStore::OpenInMemory();
        engine::Preferences::Use(prefs.get());
        framework::ZLogger::ResetForTests();
        framework::ZLogger logger;
        logger.RegisterLogConfig(
            {framework::LoggerFactory::INITIALIZER_LOG, framework::ZLogState::Enable, {}});
        SetRemoteVersion("1.1.0");
        // The asset cache goes with the rest of the player's files.
        engine::Paths::SetPersistentDataPath(DataDir());
        platform = engine::PlatformServices::CreateLocal(DataDir(), DataDir());
        engine::PlatformServices::Use(platform.get());
    }

    void TearDown() override {
        engine::Application::ResetWorld();
        engine::PlatformServices::Use(nullptr);
        platform.reset();
        engine::Preferences::Use(nullptr);
        engine::Simulation::Reset();
        engine::Time::SetTimeScale(1);
        engine::Clock::UseSystem();
        framework::ZLogger::ResetForTests();
        app::StartupFailure::Clear();
    }

    // What the configuration server answers for "Version".
    void SetRemoteVersion(const std::string& version) {
        testing_support::TempDir::Write(*data / "RemoteConfig.json", "{\"Version\": \"" + version + "\"}");
    }

    // Builds the init scene (registered, so a reset can load it again); its chain starts at once.
    void Start(std::shared_ptr<const app::AppConfig> config = nullptr) {
        app::InitSceneSettings settings;
        settings.appConfig = std::move(config);
        settings.beforeStart = [this] {
            OnInitSceneBuilt();
            auto* manager = app::InitializerManager::Instance();
            manager->InitializerReadyEvent.Add(
                [this](app::InitializerManager*, const app::InitializerReadyEventArgs& e) {
                    progress.push_back(e.InitializerInfo.ProcessValue);
                    if (e.InitializerInfo.ProcessValue == 100)
                        readyText = e.InitializerInfo.ProcessInfo;
                });
            manager->InitializerManagerReadyEvent.Add(
                [this](app::InitializerManager*, const app::InitializerManagerReadyEventArgs&) {
                    ++chainsReady;
                });
        };
        app::InitScene::Register(std::move(settings));
        engine::SceneManager::LoadSceneImmediate(app::SceneName::Init);
    }

    // Every object of the init scene but the application controller has woken.
    virtual void OnInitSceneBuilt() {}

    void Frames(int n) { engine::Application::Step(n, kFrame); }
    // Steps frames until done() or the limit; true when done() became true.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Frames(1);
        return done();
    }
    bool RunToReady(int maxFrames = 400) {
        const int before = chainsReady;
        return RunUntil([&] { return chainsReady > before; }, maxFrames);
    }

    ::NoInternetPopup* NoInternet() const {
        auto* init = app::InitSceneInitializer::Instance();
        return init ? init->NoInternet() : nullptr;
    }
    ::ForceUpdatePopup* ForceUpdate() const {
        auto* init = app::InitSceneInitializer::Instance();
        return init ? init->ForceUpdate() : nullptr;
    }
    bool NoInternetShown() const { return NoInternet() && NoInternet()->Visible(); }
    bool ForceUpdateShown() const { return ForceUpdate() && ForceUpdate()->Visible(); }
    void Retry() {
        ASSERT_TRUE(NoInternetShown());
        NoInternet()->RetryButton()->Invoke();
    }

    // The kept lines of the initializer's channel that contain the fragment, without their prefix.
    static std::vector<std::string> InitializerLines(const std::string& fragment) {
        return testing_support::KeptTextsAfter(fragment);
    }
    std::vector<std::string> PhaseLines() const {
        std::vector<std::string> out;
        const std::string open = "<color=yellow>InitializerManager: ";
        for (const auto& l : console.Lines())
            if (l.text.rfind(open, 0) == 0)
                out.push_back(l.text.substr(open.size(), l.text.size() - open.size() - 8));
        return out;
    }
    int Count(int value) const {
        return static_cast<int>(std::count(progress.begin(), progress.end(), value));
    }

    std::string DataDir() const { return data->path().string(); }

    std::unique_ptr<testing_support::TempDir> data;
    std::unique_ptr<engine::PreferencesStore> prefs;
    std::unique_ptr<engine::PlatformServices> platform;
    engine::ConsoleCapture console;
    std::vector<int> progress;
    std::string readyText;
    int chainsReady = 0;
};

}  // namespace app_testing

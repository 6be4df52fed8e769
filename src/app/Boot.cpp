/*
 * Starts a run of the game and takes it down again. Boot reads the configuration, creates the
 * platform services and the asset store, and ends by loading the init scene; a step that fails
 * returns false before the later ones run. The services and the store are owned by the pointers
 * kept here, while the engine is handed raw pointers to them, so Shutdown saves first and
 * withdraws each raw pointer before destroying its object.
 */
#include "app/Boot.h"

#include <exception>
#include <memory>
#include <string>

#include "app/debug/DebugOptionsPanel.h"
#include "app/shell/AppController.h"
#include "app/shell/InitScene.h"
#include "app/startup/StartupFailure.h"
#include "data/save/RepositoryContainer.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "services/config/AppConfig.h"
#include "services/config/AppDataStore.h"
#include "services/config/ProductSettings.h"
#include "services/scenes/SceneName.h"

namespace app {

namespace {
engine::Application::HookId g_clearHook = 0;
std::unique_ptr<engine::PlatformServices> g_platform;
std::unique_ptr<engine::AssetStore> g_assets;
}  // namespace

bool Boot(std::string* error, const BootOptions& options) {
    // A message left by an earlier start would otherwise still come back from
    // StartupFailureMessage.
    StartupFailure::Clear();
    auto config = AppConfig::Load(AppConfig::PackagedPath(), error);
    if (!config)
        return false;
    if (options.debugPanel) {
        // The flag is set on a copy, so the object that Load returned keeps its own value.
        auto enabled = std::make_shared<AppConfig>(*config);
        enabled->DebugPanelEnable = true;
        config = std::move(enabled);
    }
    // The flag is captured by value because options is a reference that the stored starter may
    // outlive.
    AppController::SetDebugPanelStarter([show = options.debugPanel] { DebugOptionsPanel::Start(show); });
    const std::string dataDir = engine::Paths::PersistentDataPath();
    auto product = ProductSettings::Load(ProductSettings::DefaultPath(dataDir), error);
    if (!product)
        return false;
    AppDataStore::SetSocialAppId(product->SocialAppId);

    // Where this run takes its files from, for anyone reading the log of an odd installation.
    engine::Console::Log("Boot: packaged files in '" + engine::Paths::ResourcesRoot() +
                         "', asset groups in '" + engine::Paths::BakedGroupsRoot() + "', asset cache in '" +
                         engine::Paths::AssetCachePath() + "'");
    // Checked before anything is created: a false here leaves the services, the store and the
    // clear hook unset.
    if (!engine::AssetStore::CheckShippedGroups(engine::AssetStore::DefaultSettings().localRoot, error))
        return false;
    g_platform =
        engine::PlatformServices::CreateLocal(dataDir, engine::AssetStore::DefaultSettings().serverRoot);
    engine::PlatformServices::Use(g_platform.get());
    // One store for the whole run: a reset finds the groups it already brought onto the device.
    g_assets = std::make_unique<engine::AssetStore>(engine::AssetStore::DefaultSettings());
    engine::AssetStore::Use(g_assets.get());

    // The canvas background every screen draws over.
    g_clearHook = engine::Application::AddHook(
        engine::FramePhase::Draw,
        [] {
            // Black goes down first and the dark green covers the canvas rectangle only, so the
            // order of the two calls matters.
            engine::Painter::Clear(engine::Color::FromBytes(0, 0, 0));
            engine::Painter::FillRect(engine::Rect(0, 0, engine::kCanvasWidth, engine::kCanvasHeight),
                                      engine::Color::FromBytes(24, 74, 46));
        },
        -1000);

    InitSceneSettings settings;
    settings.appConfig = std::move(config);
    settings.productSettings = std::move(*product);
    // The init scene must be registered with its settings before it can be loaded by name on the
    // next line.
    InitScene::Register(std::move(settings));
    return engine::SceneManager::LoadSceneImmediate(SceneName::Init);
}

const std::string& StartupFailureMessage() {
    return StartupFailure::Message();
}

void SaveAtQuit() {
    if (!RepositoryContainer::AllowSaveRepositories())
        return;
    // Shutdown calls this first, so catching a failed save here lets the rest of the teardown
    // still run.
    try {
        RepositoryContainer::Instance().SaveRepositories();
    } catch (const std::exception& e) {
        // Nothing was written (the save is one transaction); the saves of the last change stay.
        engine::Console::Error(std::string("SaveAtQuit: the player's data could not be saved: ") + e.what());
    }
}

void Shutdown() {
    SaveAtQuit();
    DebugOptionsPanel::Stop();
    AppController::SetDebugPanelStarter(nullptr);
    engine::Application::RemoveHook(g_clearHook);
    engine::Application::ResetWorld();
    // Withdrawn before the reset, so the engine does not keep a pointer to a destroyed object; the
    // asset store below follows the same order.
    engine::PlatformServices::Use(nullptr);
    g_platform.reset();
    engine::AssetStore::Use(nullptr);
    g_assets.reset();
}

}  // namespace app

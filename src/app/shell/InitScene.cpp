/*
 * Registers the builders of the four scenes and assembles the init scene's objects in code. Build
 * runs at each load of the init scene, including the one after a reset, and depends on its order:
 * templates, then services, then managers and scene initializers, and the application controller
 * last, because waking it starts the whole chain. The names given to the persistent objects also
 * form the list by which the reset scene finds and destroys them.
 */
#include "app/shell/InitScene.h"

#include "app/notifications/MobileNotificationsService.h"
#include "app/scenes/SceneInitializerContainer.h"
#include "app/shell/AppController.h"
#include "app/shell/AppResetController.h"
#include "app/shell/LayerContainer.h"
#include "app/startup/InitializerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/core/ZMono.h"
#include "framework/log/LoggerFactory.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManagerContainer.h"
#include "presentation/board/background/BoardTileBackgroundView.h"
#include "presentation/board/board/BoardView.h"
#include "presentation/board/effects/BoardVFXView.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastTemplates.h"
#include "presentation/board/tiles/BoardTileView.h"
#include "presentation/game/scene/GameSceneTemplates.h"
#include "presentation/lobby/LobbyController.h"
#include "services/ServiceContainer.h"
#include "services/audio/GameAudioSetup.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneName.h"
#include "services/scenes/TransitionUI.h"

namespace app {
namespace {

constexpr const char* kInitializerManager = "InitializerManager";
constexpr const char* kLayerContainer = "LayerContainer";
constexpr const char* kSceneController = "SceneController";
constexpr const char* kServiceContainer = "ServiceContainer";
constexpr const char* kDelayedCalls = "ZMono";
constexpr const char* kAppManagerContainer = "AppManagerContainer";
constexpr const char* kTransitionUI = "TransitionUI";
constexpr const char* kInitSceneInitializer = "InitSceneInitializer";
constexpr const char* kLobbySceneInitializer = "LobbySceneInitializer";
constexpr const char* kGameSceneInitializer = "GameSceneInitializer";
constexpr const char* kSceneInitializerContainer = "SceneInitializerContainer";
constexpr const char* kAppController = "AppController";

template <class T, class... Args>
T* Persistent(const char* name, Args&&... args) {
    // The object is active when the component is added, so this suits only components that need
    // nothing beyond their constructor arguments before they wake. The service container and the
    // application controller are built by hand for that reason. The game object owns the
    // component; the returned pointer is only for wiring.
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace

const std::vector<std::string>& InitScene::PersistentObjectNames() {
    // A new persistent object needs its name here as well as in Build. The order is free, since
    // the reset only looks names up.
    static const std::vector<std::string> names{
        kInitializerManager,    kLayerContainer,       kSceneController,           kServiceContainer,
        kDelayedCalls,          kTransitionUI,         kAppManagerContainer,       kInitSceneInitializer,
        kLobbySceneInitializer, kGameSceneInitializer, kSceneInitializerContainer, kAppController};
    return names;
}

void InitScene::Build(const InitSceneSettings& settings) {
    // A missing configuration is replaced by a default one, so the services and the controller
    // share one object that is not null.
    auto config = settings.appConfig ? settings.appConfig : std::make_shared<const AppConfig>();
    // Not marked persistent here, and accordingly its name is not in PersistentObjectNames.
    engine::GameObject::Create("LoggerFactory")->AddComponent<framework::LoggerFactory>();
    Persistent<InitializerManager>(kInitializerManager);
    Persistent<LayerContainer>(kLayerContainer);
    Persistent<SceneController>(kSceneController);
    // The screens' templates join their groups before the groups are looked up.
    ::LobbyView::RegisterTemplate();
    GameSceneTemplates::Register();
    BoardTileBackgroundView::RegisterTemplate();
    BoardView::RegisterTemplate();
    presentation::BoardTileView::RegisterTemplate();
    BoardVFXView::RegisterTemplate();
    presentation::BoardSpecialTileBlastTemplates::Register();

    // The scene services sit on the container's object and are given to it before it wakes.
    engine::GameObject* servicesObject = engine::GameObject::Create(kServiceContainer);
    engine::GameObject::DontDestroyOnLoad(servicesObject);
    // Kept inactive while the components are added, so none of them wakes before the container has
    // its settings and the audio service is configured.
    servicesObject->SetActive(false);
    ServiceContainerSettings services;
    services.appConfig = config;
    services.productSettings = settings.productSettings;
    // A creating function is handed over here, not an object as for the three services below.
    services.mobileNotifications = &MobileNotificationsService::Create;
    services.timer = servicesObject->AddComponent<TimerService>();
    services.resource = servicesObject->AddComponent<ResourceService>();
    services.audio = servicesObject->AddComponent<AudioService>();
    GameAudioSetup::Configure(*services.audio);
    // Added after the scene services, because its settings carry pointers to them; the settings
    // are moved and must not be used afterwards.
    servicesObject->AddComponent<ServiceContainer>(std::move(services));
    servicesObject->SetActive(true);

    Persistent<framework::ZMono>(kDelayedCalls);
    Persistent<TransitionUI>(kTransitionUI);
    Persistent<AppManagerContainer>(kAppManagerContainer);
    auto* init = Persistent<InitSceneInitializer>(kInitSceneInitializer);
    auto* lobby = Persistent<LobbySceneInitializer>(kLobbySceneInitializer);
    auto* game = Persistent<GameSceneInitializer>(kGameSceneInitializer);
    // Takes pointers to the three initializers, so they have to be created first.
    Persistent<SceneInitializerContainer>(kSceneInitializerContainer, init, lobby, game);
    // The last moment before start-up: everything but the application controller has been created.
    // It runs again on each rebuild after a reset, so the callback must bear repeated calls.
    if (settings.beforeStart)
        settings.beforeStart();

    engine::GameObject* controllerObject = engine::GameObject::Create(kAppController);
    engine::GameObject::DontDestroyOnLoad(controllerObject);
    // Inactive until the configuration is set: waking leads to OnInit, which reads it to decide on
    // the debug panel and would otherwise find none.
    controllerObject->SetActive(false);
    controllerObject->AddComponent<AppController>()->SetAppConfig(config);
    // This wakes the controller and with it starts the initializer chain, so nothing the chain
    // needs may be created after it.
    controllerObject->SetActive(true);
}

void InitScene::BuildResetScene() {
    // This object is neither persistent nor on the list it receives, so the controller does not
    // destroy itself halfway and goes away with the reset scene.
    engine::GameObject::Create("AppResetController")
        ->AddComponent<AppResetController>(PersistentObjectNames());
}

void InitScene::Register(InitSceneSettings settings) {
    // The builder keeps its own copy of the settings, so a reload after a reset uses the same
    // configuration and the same callback as the first start.
    engine::SceneManager::Register(SceneName::Init, [settings = std::move(settings)] { Build(settings); });
    engine::SceneManager::Register(SceneName::Reset, [] { BuildResetScene(); });
    // Their content is built by their scene initializers once they are active.
    engine::SceneManager::Register(SceneName::Lobby, [] {
        // Not made persistent, so each load of the lobby scene creates its own container.
        engine::GameObject::Create("LobbyManagerContainer")->AddComponent<LobbyManagerContainer>();
    });
    engine::SceneManager::Register(SceneName::Game, [] { engine::GameObject::Create("GameScene"); });
}

}  // namespace app

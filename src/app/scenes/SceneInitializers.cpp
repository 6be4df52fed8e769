#include "app/game/GameModeHost.h"
#include "app/scenes/PresentationLayer.h"
#include "app/scenes/SceneInitializerContainer.h"
#include "app/shell/AppController.h"
#include "app/shell/LayerContainer.h"
#include "data/config/Config.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/mode/presenter/HeadlessDerbyPresenter.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/input/GameInputManager.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/lobby/LobbyManagerContainer.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/ServiceContainer.h"
#include "services/assets/MVCFactory.h"
#include "services/assets/MainKey.h"
#include "services/scenes/SceneName.h"
#include "services/scenes/TransitionUI.h"

namespace app {

namespace {

AudioService* Audio() {
    ServiceContainer* services = ServiceContainer::Instance();
    return services ? services->Audio() : nullptr;
}

template <class T>
bool WakeOnce(T*& instance, T* self) {
    if (instance && instance != self) {
        engine::GameObject::Destroy(&self->gameObject());
        return false;
    }
    instance = self;
    engine::GameObject::DontDestroyOnLoad(&self->gameObject());
    return true;
}

}  // namespace

// ---- container -----------------------------------------------------------------------------------------

void SceneInitializerContainer::Awake() {
    if (!WakeOnce(s_instance, this))
        return;
    LayerContainer* layers = LayerContainer::Instance();
    if (!layers || !layers->Presentation()) {
        engine::Console::Error(
            "SceneInitializerContainer: there is no presentation layer to hand the scenes to");
        return;
    }
    layers->Presentation()->SetSceneInitializers({{SceneName::Init, _initSceneInitializer},
                                                  {SceneName::Lobby, _lobbySceneInitializer},
                                                  {SceneName::Game, _gameSceneInitializer}});
}

void SceneInitializerContainer::OnDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

// ---- lobby ---------------------------------------------------------------------------------------------

void LobbySceneInitializer::Awake() {
    WakeOnce(s_instance, this);
}

void LobbySceneInitializer::OnDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

void LobbySceneInitializer::Initialize() {
    if (_isInitialized)
        return;
    // The lobby's own managers come first: the screens read them.
    if (LobbyManagerContainer* managers = LobbyManagerContainer::Instance()) {
        managers->Init();
        managers->Launch();
    }
    if (MVCFactory* factory = MVCFactory::Instance()) {
        auto model = factory->CreateModel<LobbyModel>(std::make_shared<LobbyModelData>());
        auto* view = factory->CreateViewWithAddressables<LobbyView>(LobbyView::TemplateName, MainKey::Lobby);
        if (view)
            _lobbyController =
                factory->CreateController<LobbyController, LobbyModel, LobbyModelData, LobbyView>(
                    std::move(model), view);
        else
            engine::Console::Error("LobbySceneInitializer: the lobby screen could not be built");
    }
    Show();
    // The tutorial's next part may start in the lobby.
    if (AppManagerContainer* managers = AppManagerContainer::Instance(); managers && managers->Tutorial())
        managers->Tutorial()->StartPart();
    _isInitialized = true;
}

void LobbySceneInitializer::DeInitialize() {
    if (!_isInitialized)
        return;
    Hide();
    // The view goes with the lobby scene.
    if (_lobbyController)
        _lobbyController->DeInit();
    _lobbyController.reset();
    if (LobbyManagerContainer* managers = LobbyManagerContainer::Instance()) {
        managers->End();
        managers->DeInit();
    }
    _isInitialized = false;
}

void LobbySceneInitializer::OnShow() {
    if (AudioService* audio = Audio()) {
        audio->StopAllAudioClips();
        audio->PlayMusicPlaylist();
    }
    if (_lobbyController)
        _lobbyController->Show();
}

void LobbySceneInitializer::OnHide() {
    if (_lobbyController)
        _lobbyController->Hide();
}

// ---- game ----------------------------------------------------------------------------------------------

GameSceneInitializer::GameSceneInitializer() = default;

GameSceneInitializer::~GameSceneInitializer() {
    UnsubscribeStartDerby();
    GameSceneContext::Application().SetFastForwardRequestedEvent(nullptr);
    if (auto* controller = AppController::Instance(); controller && _fastForwardToken)
        controller->GameFastForwardRequestedEvent.Remove(_fastForwardToken);
    // The scene's objects go in no fixed order: a container that outlives this initializer must not
    // keep a derby that plays on the host destroyed with it.
    if (GameManagerContainer* container = GameManagerContainer::Instance(); container && _gameModeHost)
        container->DropManagerMaker();
}

void GameSceneInitializer::InitGameMode() {
    if (!AppManagerContainer::Instance())
        return;  // no application managers: no derby to play
    if (!_gameModeHost) {
        _gameModeHost = std::make_unique<GameModeHost>();
        if (auto* controller = AppController::Instance())
            _fastForwardToken = controller->GameFastForwardRequestedEvent.Add(
                [this](AppController*, const GameFastForwardRequestedEventArgs& e) {
                    if (_gameModeHost)
                        _gameModeHost->Services().RaiseFastForward(e.FastForwardTime);
                });
    }
    GameSceneContext::Application().SetFastForwardRequestedEvent(
        &_gameModeHost->Services().GameFastForwardRequestedEvent());
    GameManagerContainer* container = GameManagerContainer::Instance();
    if (!container)
        container = engine::GameObject::Create("GameManagerContainer")->AddComponent<GameManagerContainer>();
    CreateStandIns();
    CreateBoardInput();
    if (!GameSceneCameraController::Instance())
        CreateRaceCameras();
    _gameModeHost->Attach(*container);
    container->Init();
}

// The main camera draws the board and the screens over what the race cameras filmed. It shows the
// screen's 10.8 x 19.2 units around the origin, where the board stands, and the board's input casts its
// rays through it.
void GameSceneInitializer::EnsureMainCamera() {
    if (engine::Camera::main())
        return;
    engine::GameObject* main = engine::GameObject::Create("MainCamera");
    main->SetTag("MainCamera");
    main->transform().SetPosition({0, 0, -10});
    main->AddComponent<engine::Camera>()->SetOrthographicSize(Config::FitOrthographicSize(
        static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));
}

// The race view moves them and turns the player camera on when it shows; until then neither films.
void GameSceneInitializer::CreateRaceCameras() {
    EnsureMainCamera();
    engine::GameObject* root = engine::GameObject::Create("GameSceneCameraController");
    auto makeCamera = [root](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name, &root->transform());
        object->transform().SetPosition({0, 0, -10});
        object->SetActive(false);
        return object->AddComponent<engine::Camera>();
    };
    engine::Camera* player = makeCamera("PlayerCamera");
    engine::Camera* spectator = makeCamera("SpectatorCamera");
    root->AddComponent<GameSceneCameraController>()->SetCameras(engine::Camera::main(), player, spectator);
}

// The board, the race, the progress panel, the result overlay and the results screen are played by the
// headless stand-ins until their views are drawn, so that a derby always runs to its end. A tool that
// brings its own stand-ins (the derby simulator) keeps them.
void GameSceneInitializer::CreateStandIns() {
    if (HeadlessDerbyPresenter::Active())
        return;
    ServiceContainer* services = ServiceContainer::Instance();
    if (!services || !services->EventBus())
        return;
    _standInBus = services->EventBus();
    _standIns = std::make_unique<HeadlessDerbyPresenter>(
        [] {
            GameManagerContainer* scene = GameManagerContainer::Instance();
            return scene ? scene->NormalMode() : nullptr;
        },
        *services->EventBus(), engine::Random::Source(),
        [] { return TutorialHelper::IsPartComplete(TutorialPartId::Core); });
    // The game's board view plays the board; the stand-ins play the screens not drawn yet.
    _standIns->SetBoardPlayedByViews(true);
}

// The board view takes the player's presses and swipes through the board rules' input, which the rules
// find in the scene when they are built. A tool that plays the board itself has no use for it.
void GameSceneInitializer::CreateBoardInput() {
    if (HeadlessDerbyPresenter* standIns = HeadlessDerbyPresenter::Active();
        standIns && !standIns->BoardPlayedByViews())
        return;
    EnsureMainCamera();
    if (!engine::GameObject::FindObjectOfType<GameInputManager>())
        engine::GameObject::Create("GameInputManager")->AddComponent<GameInputManager>();
}

void GameSceneInitializer::Update() {
    if (!_standIns)
        return;
    _standIns->Update(engine::Time::deltaTime());
}

void GameSceneInitializer::LaunchGameMode() {
    GameManagerContainer* container = GameManagerContainer::Instance();
    if (!container || !_gameModeHost)
        return;
    container->Launch();
    // The tutorial points at tiles where the board view last placed them, on the board being played.
    TutorialHelper::UseBoardTilePositionLocator(
        [](int column, int row) -> std::optional<engine::Vec3> {
            const GameManagerContainer* scene = GameManagerContainer::Instance();
            const NormalModeManager* manager = scene ? scene->NormalMode() : nullptr;
            const NormalModeDataPtr derby = manager ? manager->NormalModeData() : nullptr;
            const auto match = derby ? derby->CurrentMatchData() : nullptr;
            const BoardTileData* tile =
                match && match->BoardData ? match->BoardData->CurrentTileDataArray.At(column, row) : nullptr;
            if (!tile)
                return std::nullopt;
            return engine::Vec3{tile->Position.x, tile->Position.y, 0};
        },
        Lifetime());
}

void GameSceneInitializer::EndGameMode() {
    if (GameManagerContainer* container = GameManagerContainer::Instance(); container && _gameModeHost) {
        container->End();
        container->DeInit();
    }
}

void GameSceneInitializer::SubscribeStartDerby() {
    UnsubscribeStartDerby();
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (!managers || !managers->Derby())
        return;
    _startDerbySource = managers->Derby();
    _startDerbyToken = _startDerbySource->StartDerbyRequestedEvent.Add(
        [this](DerbyManager*, const framework::ZEventArgs&) { StartDerbyRequested(); });
}

void GameSceneInitializer::UnsubscribeStartDerby() {
    // Only from the derby manager still in place: a rebuilt container has a new one.
    if (AppManagerContainer* managers = AppManagerContainer::Instance();
        _startDerbySource && managers && managers->Derby() == _startDerbySource)
        _startDerbySource->StartDerbyRequestedEvent.Remove(_startDerbyToken);
    _startDerbySource = nullptr;
}

void GameSceneInitializer::Awake() {
    WakeOnce(s_instance, this);
}

void GameSceneInitializer::OnDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
    if (_standIns) {
        ServiceContainer* services = ServiceContainer::Instance();
        if (!services || services->EventBus() != _standInBus)
            _standIns->ForgetEventBus();
        _standIns.reset();
    }
}

void GameSceneInitializer::InitializeGameMVC() {
    MVCFactory* factory = MVCFactory::Instance();
    if (!factory)
        return;
    GameManagerContainer* container = GameManagerContainer::Instance();
    NormalModeDataPtr derby =
        container && container->NormalMode() ? container->NormalMode()->NormalModeData() : nullptr;
    auto model = factory->CreateModel<GameModel>(std::make_shared<GameModelData>(std::move(derby)));
    auto* view = factory->CreateViewWithAddressables<GameView>(GameView::TemplateName, MainKey::Game);
    if (!view) {
        engine::Console::Error("GameSceneInitializer: the game screen could not be built");
        return;
    }
    _gameController =
        factory->CreateController<GameController, GameModel, GameModelData, GameView>(std::move(model), view);
    ++_buildCount;
    // The line-up and the gameplay screen now start the derby; the stand-ins play the rest.
    if (HeadlessDerbyPresenter* standIns = HeadlessDerbyPresenter::Active())
        standIns->SetLineUpShownByViews(true);
    // The result overlay plays each round's end and asks for the results, which the results screen shows
    // (the stand-ins only note it). A tool with stand-ins of its own (the derby simulator) keeps them
    // playing it all.
    if (_standIns) {
        _standIns->SetRoundEndShownByViews(true);
        if (GameContainerController* container = _gameController->GameContainer())
            container->GameEndRequestedEvent.Add([](GameContainerController*, const framework::ZEventArgs&) {
                if (HeadlessDerbyPresenter* standIns = HeadlessDerbyPresenter::Active())
                    standIns->OnResultsRequestedByViews();
            });
    }
}

void GameSceneInitializer::DeInitializeGameMVC() {
    if (!_gameController)
        return;
    GameView* view = _gameController->View();
    engine::GameObject* viewObject = view ? &view->gameObject() : nullptr;
    _gameController->DeInit();
    _gameController.reset();
    if (viewObject)
        engine::GameObject::Destroy(viewObject);
}

void GameSceneInitializer::Initialize() {
    if (_isInitialized)
        return;
    _buildCount = 0;
    InitGameMode();
    InitializeGameMVC();
    SubscribeStartDerby();
    Show();
    LaunchGameMode();
    _isInitialized = true;
}

void GameSceneInitializer::DeInitialize() {
    if (!_isInitialized)
        return;
    Hide();
    UnsubscribeStartDerby();
    DeInitializeGameMVC();
    EndGameMode();
    _isInitialized = false;
}

void GameSceneInitializer::OnShow() {
    if (AudioService* audio = Audio())
        audio->StopAllAudioClips();
    if (_gameController)
        _gameController->Show();
    if (TutorialHelper::IsTutorialActive())
        if (AppManagerContainer* managers = AppManagerContainer::Instance();
            managers && managers->Analytics())
            managers->Analytics()->FTUEEvent(AnalyticEventData(AnalyticEventName::Tutorial_Load_Complete));
}

void GameSceneInitializer::OnHide() {
    if (_gameController)
        _gameController->Hide();
}

void GameSceneInitializer::StartDerbyRequested() {
    if (!_isInitialized)
        return;
    TransitionUI* curtain = TransitionUI::Instance();
    if (!curtain) {
        engine::Console::Error("GameSceneInitializer: StartDerbyRequested: there is no curtain");
        return;
    }
    engine::LifetimeToken alive = Lifetime();
    curtain->StartTransition(
        [this, alive] {
            if (!alive.expired())
                OnTransitionAppearAnimationCompleted();
        },
        true, false);
}

void GameSceneInitializer::OnTransitionAppearAnimationCompleted() {
    DeInitializeGameMVC();
    EndGameMode();
    TransitionUI* curtain = TransitionUI::Instance();
    if (curtain)
        curtain->SceneChangeCompleted();
    InitGameMode();
    InitializeGameMVC();
    if (_gameController)
        _gameController->Show();
    LaunchGameMode();
    if (curtain) {
        curtain->RefreshCanvas();
        curtain->EndTransition();
    }
}

}  // namespace app

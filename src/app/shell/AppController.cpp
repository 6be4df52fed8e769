/*
 * Claims the single application controller, starts and reverses the initializer chain, and turns
 * focus changes into actions. Waking subscribes to the focus signal before Init runs, so a loss
 * during start-up is already recorded. A focus loss stores a time; the next gain uses it up and
 * leads to at most one action, a reset or a fast-forward. The reset only changes to the reset
 * scene, whose AppResetController calls back into StartPreDeInitPhase to tear things down.
 */
#include "app/shell/AppController.h"

#include <fmt/format.h>

#include "app/shell/LayerContainer.h"
#include "app/startup/InitializerManager.h"
#include "data/config/Config.h"
#include "data/save/RepositoryContainer.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/IsoTime.h"
#include "engine/platform/Paths.h"
#include "framework/core/ZMono.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbySceneDataStore.h"
#include "managers/store/StoreManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "services/ServiceContainer.h"
#include "services/config/AppDataStore.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneName.h"

namespace app {
namespace {
std::function<void()>& DebugPanelStarter() {
    // A local static is constructed on first use, so the starter can be set before any controller
    // exists, whatever the order of static initialization.
    static std::function<void()> starter;
    return starter;
}
}  // namespace

void AppController::SetDebugPanelStarter(std::function<void()> starter) {
    DebugPanelStarter() = std::move(starter);
}

AppController::~AppController() {
    // Does something only when OnDestroy has not run, since OnDestroy sets the id to zero. The
    // connected lambda holds this, so the connection must not outlive the object.
    if (_focusConnection)
        engine::Application::focusChanged().Disconnect(_focusConnection);
}

void AppController::Awake() {
    // The count includes this controller, so two means another one is already there. The newcomer
    // returns before it claims s_instance or connects to the signal, which leaves its own
    // OnDestroy with nothing to undo.
    if (engine::GameObject::FindObjectsOfType<AppController>(true).size() > 1) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    _focusConnection =
        engine::Application::focusChanged().Connect([this](bool focus) { OnApplicationFocus(focus); });
    Init();
}

void AppController::OnDestroy() {
    if (_focusConnection) {
        engine::Application::focusChanged().Disconnect(_focusConnection);
        _focusConnection = 0;
    }
    // A duplicate that is being destroyed must not clear the pointer to the controller that stays.
    if (s_instance == this)
        s_instance = nullptr;
}

void AppController::OnInit() {
    // Where presenting does not wait for the display's refresh, the frame loop holds itself to this rate
    // (unless --fps gives another).
    engine::Application::SetTargetFrameRate(60);
    // The starter is tested as well as the setting because calling an empty std::function throws.
    if (AppConfig() && AppConfig()->DebugPanelEnable && DebugPanelStarter())
        DebugPanelStarter()();
    // AppVersion is a reference to the data store's string, so this assignment writes the store
    // itself. Both values are set before the pre-init phase starts, so whatever that phase starts
    // can read them.
    AppVersion = engine::AppInfo::Version();
    MasterId = AppDataStore::MasterId();
    StartPreInitPhase();
}

void AppController::StartPreInitPhase() {
    if (InitializerManager* manager = InitializerManager::Instance())
        manager->StartPreInitPhase();
    else
        engine::Console::Error("AppController: there is no initializer manager to start");
}

// AppResetController calls this when the reset scene starts. A missing manager is passed over
// here, while on the way up it is logged as an error.
void AppController::StartPreDeInitPhase() {
    if (InitializerManager* manager = InitializerManager::Instance())
        manager->StartPreDeInitPhase();
}

void AppController::OnApplicationFocus(bool focus) {
    // The clock is read once, so the logged time and the time used to measure the absence are the
    // same.
    const engine::SysMicros now = engine::Clock::UtcNow();
    engine::Console::Log(
        fmt::format("[{0}] - [{1}]: (isFocus: {2})", engine::IsoTime::Format(now), "AppController", focus));
    ServiceContainer* services = ServiceContainer::Instance();
    if (focus) {
        if (services && services->MobileNotifications())
            services->MobileNotifications()->ClearAllNotifications();
        // Tested after the notifications are cleared, so a gain with no recorded loss still clears
        // them.
        if (!_appLastMinimizedDateTime)
            return;
        const float seconds = std::chrono::duration<float>(now - *_appLastMinimizedDateTime).count();
        // Used up even when neither rule applies, so a second gain without a new loss cannot count
        // the same absence again.
        _appLastMinimizedDateTime.reset();
        // The longer absence is tested first, because in the game scene it meets both thresholds.
        // With 30 and 3 seconds, 40 seconds away resets and 10 seconds fast-forwards; 40 seconds
        // during a purchase fails the reset rule and falls through to the fast-forward.
        if (AllowResetApp(seconds))
            ResetApp();
        else if (AllowFastForwardRace(seconds))
            FastForwardRace(seconds);
        return;
    }
    // A second loss without a gain between them overwrites the time, so the absence counts from
    // the latest loss.
    _appLastMinimizedDateTime = now;
    if (services && services->MobileNotifications())
        services->MobileNotifications()->ScheduleNotifications();
    if (RepositoryContainer::AllowSaveRepositories())
        RepositoryContainer::Instance().SaveRepositories();
}

bool AppController::ManagersAllowReturnRules() const {
    // Without a manager container the answer is false, so neither rule can fire before the
    // managers exist.
    const AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers && managers->IsAllManagersReady() && TutorialHelper::IsPartComplete(TutorialPartId::Core);
}

bool AppController::AllowResetApp(float secondsPassedWhileAppNotInFocus) const {
    const SceneController* scenes = SceneController::Instance();
    if (!scenes || scenes->CurrentScene() == SceneName::Init)
        return false;
    if (!ManagersAllowReturnRules() || StoreManager::IsProcessingPurchase)
        return false;
    return secondsPassedWhileAppNotInFocus >= static_cast<float>(Config::APP_RESET_QUIT_TIME_THRESHOLD);
}

bool AppController::AllowFastForwardRace(float secondsPassedWhileAppNotInFocus) const {
    const SceneController* scenes = SceneController::Instance();
    if (!scenes || scenes->CurrentScene() != SceneName::Game)
        return false;
    if (!ManagersAllowReturnRules())
        return false;
    return secondsPassedWhileAppNotInFocus >=
           static_cast<float>(Config::GAME_FAST_FORWARD_QUIT_TIME_THRESHOLD);
}

void AppController::ResetApp() {
    engine::Console::Log("000 - AppController - ResetApp");
    LobbySceneDataStore::SetInitialLobbyMenu(LobbyMenu::Home);
    // Delayed calls are stopped before the scene change, so none of them fires into a game that is
    // being torn down.
    framework::ZMono::StopAllCallbacks();
    if (LayerContainer* layers = LayerContainer::Instance(); layers && layers->Presentation())
        layers->Presentation()->ChangePresentationState(SceneName::Reset, true);
}

void AppController::FastForwardRace(float fastForwardTime) {
    engine::Console::Log(
        fmt::format("000 - {0} - FastForwardRace: FastForwardTime: {1}", "AppController", fastForwardTime));
    // The arguments are a temporary passed by reference: a listener that needs the time after the
    // raise has to copy it.
    framework::ZExtensions::Raise(GameFastForwardRequestedEvent, this,
                                  GameFastForwardRequestedEventArgs(fastForwardTime));
}

}  // namespace app

/*
 * Moves the game from scene to scene behind the curtain, one change at a time. A request records
 * the old and new scene names and starts the curtain. Once the curtain has closed, the old content
 * is torn down, the new scene's resources are loaded and the scene controller is asked to switch.
 * When the controller reports the new scene active, its content is built, the other resource packs
 * are released and the curtain opens. A request made during a change is held and started after the
 * completion events.
 */
#include "app/scenes/PresentationLayer.h"

#include <fmt/format.h>
#include "services/ServiceContainer.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/scenes/SceneName.h"
#include "services/scenes/TransitionUI.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "framework/core/ZMono.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"

namespace app {

namespace {
// Seconds from OnInit to the change to the first scene.
constexpr float kFirstSceneDelay = 1.0f;
}

PresentationLayer::PresentationLayer() = default;

PresentationLayer::~PresentationLayer() = default;

void PresentationLayer::Subscribe() {
    // Dropping the earlier subscription first keeps a repeated OnInit from leaving two handlers
    // that would each react to the same switch.
    _sceneChanged.Release();
    SceneController* scenes = SceneController::Instance();
    if (!scenes) {
        engine::Console::Error("PresentationLayer: there is no scene controller to follow");
        return;
    }
    _sceneChanged = scenes->SceneChangedEvent.Subscribe(
        [this](SceneController* sender, const SceneChangedEventArgs& e) { OnSceneChanged(sender, e); },
        scenes->Lifetime());
}

// Null means that no initializer is registered under that name; callers then have nothing to build
// or tear down and carry on with the change.
ISceneInitializer* PresentationLayer::InitializerOf(const std::string& sceneName) const {
    for (const auto& [name, initializer] : _sceneInitializers)
        if (name == sceneName)
            return initializer;
    return nullptr;
}

void PresentationLayer::OnInit() {
    Subscribe();
    if (TransitionUI* curtain = TransitionUI::Instance())
        curtain->Init();
    std::string target = SceneName::Lobby;
    // The first derby is the core tutorial's, played straight in the game scene.
    if (!TutorialHelper::IsPartComplete(TutorialPartId::Core)) {
        // The tutorial part and its derby are set up now, ahead of the delay, so they are in place
        // when the game scene is built. A missing manager is skipped and the game scene stays the
        // target.
        if (AppManagerContainer* managers = AppManagerContainer::Instance()) {
            if (managers->Tutorial())
                managers->Tutorial()->StartPart();
            if (managers->Derby())
                managers->Derby()->InitiateTutorialDerby();
        }
        target = SceneName::Game;
    }
    _firstScene = target;
    engine::Console::Log(fmt::format("PresentationLayer: first scene {0} in {1} s (at {2:.2f} s){3}", target,
                                     kFirstSceneDelay, engine::Time::time(),
                                     target == SceneName::Game ? ": the core tutorial is not complete" : ""));
    // Straight on the host: the curtain's rule for delayed calls does not hold for the first scene.
    if (framework::ZMono* host = framework::ZMono::Instance()) {
        std::weak_ptr<const bool> alive = _alive;
        host->StartCoroutine([this, alive, target]() -> engine::Routine {
            co_await engine::WaitForSeconds{kFirstSceneDelay};
            if (!alive.expired())
                ChangePresentationState(target, false);
        });
    } else {
        engine::Console::Error("PresentationLayer: there is no host to open the first scene on");
    }
    // Raised while the first scene is still only scheduled: it tells that the layer is up, not
    // that a scene is open.
    framework::ZExtensions::Raise(LayerInitializationCompletedEvent, this, framework::ZEventArgs{});
}

void PresentationLayer::OnDeInit() {
    if (TransitionUI* curtain = TransitionUI::Instance())
        curtain->DeInit();
    // Goes through every registered initializer, not just the current scene's, and leaves alone
    // those that hold no content.
    for (const auto& [name, initializer] : _sceneInitializers)
        if (initializer && initializer->IsInitialized())
            initializer->DeInitialize();
    _sceneChanged.Release();
    // A change still waiting is dropped, not run.
    _pendingChange.reset();
    framework::ZExtensions::Raise(LayerDeInitializationCompletedEvent, this, framework::ZEventArgs{});
}

void PresentationLayer::ChangePresentationState(const std::string& sceneName,
                                                bool isSplashTransitionRequested) {
    if (IsChanging()) {
        engine::Console::Log("PresentationLayer: ChangePresentationState: " + sceneName +
                             " waits for the change to " + _currentSceneName + " to complete");
        // There is one slot and the newest request wins: if Game and then Lobby are asked for
        // during a change, only Lobby follows.
        _pendingChange = std::make_pair(sceneName, isSplashTransitionRequested);
        return;
    }
    framework::ZExtensions::Raise(PresentationStateChangeStartedEvent, this, framework::ZEventArgs{});
    SceneController* scenes = SceneController::Instance();
    TransitionUI* curtain = TransitionUI::Instance();
    // Checked before any name is recorded, so a request that cannot run leaves no half-started
    // change behind.
    if (!scenes || !curtain) {
        engine::Console::Error(
            "PresentationLayer: ChangePresentationState: no scene controller or curtain for " + sceneName);
        return;
    }
    // Asked of the controller because this layer clears its own names at the end of each change.
    _previousSceneName = scenes->CurrentScene();
    _currentSceneName = sceneName;
    // Kept for the later ChangeScene call. The first scene passes false for the splash, so it
    // switches behind the curtain.
    _changeBehindCurtain = !isSplashTransitionRequested;
    engine::Console::Log(fmt::format("PresentationLayer: {0} -> {1} (at {2:.2f} s)", _previousSceneName,
                                     _currentSceneName, engine::Time::time()));
    // The next scene's images decode off the main thread while the curtain closes, so that building
    // the scene behind it does not stall a frame on them.
    if (ServiceContainer* services = ServiceContainer::Instance(); services && services->Resource())
        ResourceServiceExtensions::PrefetchResourcePackImages(*services->Resource(), sceneName);
    // True only from the game scene to itself, as when the next derby follows; Lobby to Game gives
    // false.
    const bool playLevel = _previousSceneName == SceneName::Game && sceneName == SceneName::Game;
    // The curtain can call back after this layer is gone; the weak token lets the callback find
    // that out before it touches a member.
    std::weak_ptr<const bool> alive = _alive;
    curtain->StartTransition(
        [this, alive] {
            if (!alive.expired())
                OnTransitionAppearAnimationCompleted();
        },
        playLevel, isSplashTransitionRequested);
}

// The old content goes while its scene is still loaded, and the new pack is in before the switch,
// so the next initializer finds its resources. For Game to Game the same initializer is torn down
// here and built again in OnSceneChanged.
void PresentationLayer::OnTransitionAppearAnimationCompleted() {
    if (ISceneInitializer* old = InitializerOf(_previousSceneName))
        old->DeInitialize();
    ServiceContainer* services = ServiceContainer::Instance();
    if (services && services->Resource())
        ResourceServiceExtensions::LoadResourcePack(*services->Resource(), _currentSceneName);
    // Behind the curtain the old scene is torn down in one frame and the new one built in the next.
    if (SceneController* scenes = SceneController::Instance())
        scenes->ChangeScene(_currentSceneName, _changeBehindCurtain);
}

void PresentationLayer::OnSceneChanged(SceneController*, const SceneChangedEventArgs& e) {
    // Only the switch this layer asked for; a reset's reload of the init scene is not one.
    if (!IsChanging() || e.CurrentSceneName != _currentSceneName)
        return;
    engine::Console::Log(fmt::format("PresentationLayer: {0} is active (at {1:.2f} s)", e.CurrentSceneName,
                                     engine::Time::time()));
    ServiceContainer* services = ServiceContainer::Instance();
    if (services && services->Audio()) {
        // Stopped before the next initializer runs; later, this would cut off music the new scene
        // had just started.
        services->Audio()->StopMusicPlaylist();
        services->Audio()->StopAllAudioClips();
    }
    TransitionUI* curtain = TransitionUI::Instance();
    if (curtain)
        curtain->SceneChangeCompleted();
    if (ISceneInitializer* next = InitializerOf(_currentSceneName))
        next->Initialize();
    // Waits until the old content is torn down and the new is built; the exception keeps the pack
    // loaded for this change.
    if (services && services->Resource())
        ResourceServiceExtensions::ReleaseAllResourcePacksExcept(*services->Resource(), _currentSceneName);
    // Opened only after Initialize, so the player does not see the scene half built.
    if (curtain) {
        curtain->RefreshCanvas();
        curtain->EndTransition();
    }
    // The names are moved into locals and the members cleared before the events go out, so a
    // listener does not find the finished change still recorded.
    const std::string previous = std::exchange(_previousSceneName, {});
    const std::string current = std::exchange(_currentSceneName, {});
    engine::Console::Log("PresentationLayer: change completed (" + previous + ", " + current + ")");
    framework::ZExtensions::Raise(PresentationStateChangeCompletedEvent, this,
                                  PresentationStateChangeCompletedEventArgs(previous, current));
    // The same news again in the global event type, with the layer passed as its interface.
    framework::ZExtensions::Raise(ManagerPresentationStateChangeCompletedEvent,
                                  static_cast<framework::IZLayer*>(this),
                                  ::PresentationStateChangeCompletedEventArgs{previous, current});
    // The slot is emptied before the held change starts, leaving it free for requests made during
    // that one. Coming last, it lets listeners hear that this change ended before the next is
    // announced.
    if (auto pending = std::exchange(_pendingChange, std::nullopt))
        ChangePresentationState(pending->first, pending->second);
}

}  // namespace app

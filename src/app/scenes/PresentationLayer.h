#pragma once
// The fourth layer: it owns scene switching. When the start-up chain reaches it, it picks the first
// scene (the lobby, or on a first launch the game scene with the tutorial derby) and opens it a second
// later. Every change covers the screen with the curtain, tears the old scene's content down through
// its initializer, loads the new scene's asset group, switches the scene, builds the new content,
// releases the other scenes' groups and uncovers the screen, with an event at the start and the end.
//
// A change asked for while one is under way is kept (the latest one wins) and runs as soon as the
// running change has completed, so the old scene is always torn down and the curtain called back once.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/ISceneInitializer.h"
#include "app/shell/LayerEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/core/ZLayer.h"
#include "managers/core/ManagerServices.h"
#include "services/scenes/SceneController.h"

namespace app {

struct PresentationStateChangeCompletedEventArgs : framework::ZEventArgs {
    PresentationStateChangeCompletedEventArgs(std::string previous, std::string current)
        : _previous(std::move(previous)), _current(std::move(current)) {}
    const std::string& PreviousSceneName() const { return _previous; }
    const std::string& CurrentSceneName() const { return _current; }

private:
    std::string _previous, _current;
};

class PresentationLayer : public framework::ZLayer {
public:
    // Plain, as the managers hear it.
    using StartedEvent = framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&>;
    using CompletedEvent =
        framework::ZEvent<PresentationLayer*, const PresentationStateChangeCompletedEventArgs&>;
    using ManagerCompletedEvent =
        framework::ZEvent<framework::IZLayer*, const ::PresentationStateChangeCompletedEventArgs&>;

    PresentationLayer();
    ~PresentationLayer() override;

    LayerEvent LayerInitializationCompletedEvent;
    LayerEvent LayerDeInitializationCompletedEvent;
    StartedEvent PresentationStateChangeStartedEvent;
    CompletedEvent PresentationStateChangeCompletedEvent;
    // The same moment as the managers hear it (their own arguments record), raised right after.
    ManagerCompletedEvent ManagerPresentationStateChangeCompletedEvent;

    // The one way the game changes scene.
    void ChangePresentationState(const std::string& sceneName, bool isSplashTransitionRequested);

    // Handed over by the scene-initializer container; in the order init, lobby, game.
    void SetSceneInitializers(std::vector<std::pair<std::string, ISceneInitializer*>> initializers) {
        _sceneInitializers = std::move(initializers);
    }
    bool IsChanging() const { return !_currentSceneName.empty(); }
    // The scene the first change opens (set when the layer starts).
    const std::string& FirstScene() const { return _firstScene; }

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    ISceneInitializer* InitializerOf(const std::string& sceneName) const;
    void OnTransitionAppearAnimationCompleted();
    void OnSceneChanged(SceneController* sender, const SceneChangedEventArgs& e);
    void Subscribe();

    std::vector<std::pair<std::string, ISceneInitializer*>> _sceneInitializers;
    std::string _previousSceneName;
    std::string _currentSceneName;
    // The change goes behind the closing curtain (not the splash of a reset, which switches at once).
    bool _changeBehindCurtain = false;
    std::string _firstScene;
    // The change asked for while one was under way: the scene and the splash flag.
    std::optional<std::pair<std::string, bool>> _pendingChange;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    // Last, so it is released first when the layer goes: no scene change reaches a layer half gone.
    framework::ZEventSubscription _sceneChanged;
};

}  // namespace app

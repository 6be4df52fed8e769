#pragma once
// Wraps the engine's scene loading and reports every change of the active scene. It is an object of
// the init scene that lives across scene loads; the scene last asked for is CurrentScene ("01 - Init"
// when the controller wakes), which the rest of the game reads to tell where the player is.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

namespace app {

struct SceneChangedEventArgs : framework::ZEventArgs {
    std::string PreviousSceneName;
    std::string CurrentSceneName;
};

class SceneController : public engine::Component {
public:
    using SceneChangedEventType = framework::ZEvent<SceneController*, const SceneChangedEventArgs&>;

    static SceneController* Instance() { return s_instance; }

    SceneChangedEventType SceneChangedEvent;
    const std::string& CurrentScene() const { return _currentScene; }

    // The engine switches at the start of the next frame; SceneChangedEvent follows. `spread`: the old
    // scene is torn down in that frame and the new one built in the next (a change behind a curtain).
    void ChangeScene(const std::string& scene, bool spread = false);
    // Delayed loads that hold the new scene at 0.9 until activation is allowed.
    void ChangeSceneAsync(const std::string& scene, float delay);
    void LoadSceneAsync(const std::string& scene, float delay);
    void SetAllowSceneActivation();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnActiveSceneChanged(const std::string& previous, const std::string& current);

    static inline SceneController* s_instance = nullptr;
    std::string _currentScene;
    std::shared_ptr<engine::AsyncOperation> _loadSceneAsyncOperation;
    bool _isSceneActivationAllowed = false;
    engine::Signal<const std::string&, const std::string&>::Id _subscription = 0;
    bool _subscribed = false;
};

}  // namespace app

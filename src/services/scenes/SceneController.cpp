/*
 * Keeps one controller alive across scene loads, starts the loads and passes the engine's scene
 * changes on as SceneChangedEvent. The current scene's name is written when a load is requested,
 * so it can run ahead of the scene that is really active. The two delayed loads are coroutines on
 * this component and differ in who permits the activation.
 */
#include "services/scenes/SceneController.h"

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "services/scenes/SceneName.h"

namespace app {

void SceneController::Awake() {
    // A second controller destroys its own object and returns before it subscribes, so the first
    // stays registered and changes are reported once.
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    _currentScene = SceneName::Init;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    engine::LifetimeToken alive = Lifetime();
    _subscription = engine::SceneManager::activeSceneChanged().Connect(
        [this, alive](const std::string& previous, const std::string& current) {
            if (!alive.expired())
                OnActiveSceneChanged(previous, current);
        });
    _subscribed = true;
}

void SceneController::OnDestroy() {
    // A duplicate turned away in Awake never connected, so the flag keeps it from disconnecting an
    // id it does not own.
    if (_subscribed)
        engine::SceneManager::activeSceneChanged().Disconnect(_subscription);
    _subscribed = false;
    // Only the registered controller clears the pointer; a duplicate being destroyed must leave
    // the first one in place.
    if (s_instance == this)
        s_instance = nullptr;
}

void SceneController::OnActiveSceneChanged(const std::string& previous, const std::string& current) {
    SceneChangedEventArgs e;
    e.PreviousSceneName = previous;
    e.CurrentSceneName = current;
    framework::ZExtensions::Raise(SceneChangedEvent, this, e);
}

void SceneController::ChangeScene(const std::string& scene, bool spread) {
    _currentScene = scene;
    engine::SceneManager::LoadScene(scene, spread);
}

void SceneController::ChangeSceneAsync(const std::string& scene, float delay) {
    StartCoroutine([this, scene, delay]() -> engine::Routine {
        co_await engine::WaitForSeconds{delay};
        _currentScene = scene;
        auto operation = engine::SceneManager::LoadSceneAsync(scene);
        if (!operation)
            co_return;
        operation->allowSceneActivation = false;
        while (!operation->isDone()) {
            // With activation withheld the load waits at 0.9 and isDone stays false, so without
            // this step the loop would never end.
            if (operation->progress() >= 0.9f)
                operation->allowSceneActivation = true;
            co_await engine::NextFrame{};
        }
    });
}

void SceneController::LoadSceneAsync(const std::string& scene, float delay) {
    StartCoroutine([this, scene, delay]() -> engine::Routine {
        co_await engine::WaitForSeconds{delay};
        _currentScene = scene;
        _loadSceneAsyncOperation = engine::SceneManager::LoadSceneAsync(scene);
        _isSceneActivationAllowed = false;
        auto operation = _loadSceneAsyncOperation;
        if (!operation)
            co_return;
        operation->allowSceneActivation = false;
        while (!operation->isDone()) {
            // The same wait as in ChangeSceneAsync, but it also needs SetAllowSceneActivation;
            // until that is called the loop keeps polling once a frame.
            if (operation->progress() >= 0.9f && _isSceneActivationAllowed)
                operation->allowSceneActivation = true;
            co_await engine::NextFrame{};
        }
    });
}

void SceneController::SetAllowSceneActivation() {
    // Call this after the delay has passed: the flag is reset when the load starts, so permission
    // given earlier does not carry over.
    _isSceneActivationAllowed = _loadSceneAsyncOperation != nullptr;
}

}  // namespace app

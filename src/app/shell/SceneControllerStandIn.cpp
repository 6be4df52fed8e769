/*
 * Holds the current scene's name in one instance that outlives scene loads, and loads a scene only
 * if it is registered.
 */
#include "app/shell/SceneControllerStandIn.h"

#include "app/shell/SceneName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace app {

void SceneControllerStandIn::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    _currentScene = SceneName::Init;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void SceneControllerStandIn::OnDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

void SceneControllerStandIn::ChangeScene(const std::string& sceneName) {
    // Set before the load, so code that runs during LoadScene already reads the new name.
    _currentScene = sceneName;
    if (engine::SceneManager::IsRegistered(sceneName))
        engine::SceneManager::LoadScene(sceneName);
}

}  // namespace app

/*
 * Keeps a single container across scene loads and touches the event system once on waking and
 * again after each load.
 */
#include "framework/ui/EventSystemContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace framework {

void EventSystemContainer::Awake() {
    // The search counts this container too, so more than one means another already exists.
    if (engine::GameObject::FindObjectsOfType<EventSystemContainer>().size() > 1) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    CleanUp();
}

void EventSystemContainer::OnEnable() {
    // A duplicate that Awake has just marked for destruction must not subscribe.
    if (IsDestroyRequested() || gameObject().IsDestroyRequested())
        return;
    engine::LifetimeToken alive = Lifetime();
    _sceneLoaded = engine::SceneManager::sceneLoaded().Connect([this, alive](const std::string&) {
        if (!alive.expired())
            CleanUp();
    });
}

void EventSystemContainer::OnDisable() {
    if (_sceneLoaded)
        engine::SceneManager::sceneLoaded().Disconnect(_sceneLoaded);
    // Zero marks no connection, so a second disable disconnects nothing.
    _sceneLoaded = 0;
}

void EventSystemContainer::CleanUp() {
    engine::EventSystem::current();
}

}  // namespace framework

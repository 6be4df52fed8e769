/*
 * Keeps one live instance in a static pointer and passes each lifecycle step on to the lobby
 * manager it owns. Init must come before Launch or End, since both dereference that manager.
 */
#include "managers/lobby/LobbyManagerContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

LobbyManagerContainer::~LobbyManagerContainer() {
    if (s_instance == this)
        s_instance = nullptr;
}

void LobbyManagerContainer::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
}

void LobbyManagerContainer::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the pointer of the container that stays.
    if (s_instance == this)
        s_instance = nullptr;
}

void LobbyManagerContainer::Init() {
    _isAllManagersReady = false;
    _lobby = std::make_unique<LobbyManager>();
    _lobby->Build();
}

void LobbyManagerContainer::Launch() {
    _lobby->Begin();
    _lobby->Register();
    _isAllManagersReady = true;
}

void LobbyManagerContainer::End() {
    _isAllManagersReady = false;
    _lobby->UnRegister();
    _lobby->End();
}

void LobbyManagerContainer::DeInit() {
    _lobby.reset();
}

void LobbyManagerContainer::ReBegin() {
    StartCoroutine([this]() -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};
        // DeInit may have dropped the manager during the wait.
        if (_lobby)
            _lobby->ReBegin();
    });
}

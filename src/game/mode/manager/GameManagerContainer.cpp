/*
 * Keeps one live instance for the scene and passes each lifecycle step on to the manager that the
 * maker supplies. Init makes and builds it, Launch begins and registers it, End undoes those two
 * in reverse order, and DeInit frees it; without a manager the forwarding calls do nothing. The
 * ready flag goes up only after Launch has done its work and comes down before End starts.
 */
#include "game/mode/manager/GameManagerContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

GameManagerContainer::~GameManagerContainer() {
    if (s_instance == this)
        s_instance = nullptr;
}

void GameManagerContainer::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
}

void GameManagerContainer::OnDestroy() {
    // A duplicate that Awake destroys never became s_instance, so this test keeps its teardown
    // from clearing the pointer to the live one.
    if (s_instance == this)
        s_instance = nullptr;
}

void GameManagerContainer::Init() {
    _isAllManagersReady = false;
    _normalMode = _maker ? _maker() : nullptr;
    BuildManagers();
}

void GameManagerContainer::Launch() {
    BeginManagers();
    RegisterManagers();
    _isAllManagersReady = true;
}

void GameManagerContainer::End() {
    _isAllManagersReady = false;
    UnRegisterManagers();
    EndManagers();
}

void GameManagerContainer::DeInit() {
    _normalMode.reset();
}

void GameManagerContainer::ReBegin() {
    StartCoroutine([this]() -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};
        ReBeginManagers();
    });
}

void GameManagerContainer::BuildManagers() {
    if (_normalMode)
        _normalMode->Build();
}
void GameManagerContainer::BeginManagers() {
    if (_normalMode)
        _normalMode->Begin();
}
void GameManagerContainer::RegisterManagers() {
    if (_normalMode)
        _normalMode->Register();
}
void GameManagerContainer::UnRegisterManagers() {
    if (_normalMode)
        _normalMode->UnRegister();
}
void GameManagerContainer::EndManagers() {
    if (_normalMode)
        _normalMode->End();
}
void GameManagerContainer::ReBeginManagers() {
    if (_normalMode)
        _normalMode->ReBegin();
}

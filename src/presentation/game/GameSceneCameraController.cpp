/*
 * Registers one controller as the shared instance and drives the player and spectator cameras it
 * is given. Both get the same orthographic size, computed from the screen on enabling and again
 * when the cameras are set. Switching toggles the two camera objects and then raises the event,
 * while the position updates move one camera each. Every camera pointer may be null and is then
 * skipped.
 */
#include "presentation/game/GameSceneCameraController.h"

#include "data/config/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/ZExtensions.h"

void GameSceneCameraController::Awake() {
    // A controller whose object is on its way out (the scene being left) gives way to the new one.
    const bool instanceLeaving =
        s_instance && (s_instance->IsDestroyRequested() || s_instance->gameObject().IsDestroyRequested());
    if (s_instance && s_instance != this && !instanceLeaving) {
        // The flag keeps OnEnable from fitting cameras for a component that is about to be
        // destroyed.
        _duplicate = true;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
}

void GameSceneCameraController::OnEnable() {
    if (!_duplicate)
        FitToScreen(static_cast<float>(engine::Screen::width()),
                    static_cast<float>(engine::Screen::height()));
}

void GameSceneCameraController::OnDestroy() {
    // A leaving controller may already have been replaced in Awake, and its destruction must not
    // clear the new instance.
    if (s_instance == this)
        s_instance = nullptr;
}

void GameSceneCameraController::SetCameras(engine::Camera* mainCamera, engine::Camera* playerCamera,
                                           engine::Camera* spectatorCamera) {
    _mainCamera = mainCamera;
    _playerCamera = playerCamera;
    _spectatorCamera = spectatorCamera;
    // OnEnable may have run before there were cameras to size, so they are fitted here too.
    FitToScreen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

void GameSceneCameraController::FitToScreen(float screenWidth, float screenHeight) {
    _scaledOrthographicSize = Config::FitOrthographicSize(screenWidth, screenHeight);
    // The main camera is not resized.
    for (engine::Camera* camera : {_playerCamera, _spectatorCamera})
        if (camera)
            camera->SetOrthographicSize(_scaledOrthographicSize);
}

void GameSceneCameraController::SwitchBaseCamera(bool activatePlayerCamera) {
    // Set before the event is raised, so that handlers asking IsPlayerCameraActive read the new
    // value.
    _isPlayerCameraActive = activatePlayerCamera;
    if (_playerCamera)
        _playerCamera->gameObject().SetActive(activatePlayerCamera);
    if (_spectatorCamera)
        _spectatorCamera->gameObject().SetActive(!activatePlayerCamera);
    framework::ZExtensions::Raise(GameSceneBaseCameraUpdatedEvent, this,
                                  GameSceneBaseCameraUpdatedEventArgs{activatePlayerCamera});
}

void GameSceneCameraController::UpdatePlayerCameraPosition(engine::Vec3 position) {
    if (_playerCamera)
        _playerCamera->transform().SetPosition(position);
}

void GameSceneCameraController::UpdateSpectatorCameraPosition(engine::Vec3 position) {
    if (_spectatorCamera)
        _spectatorCamera->transform().SetPosition(position);
}

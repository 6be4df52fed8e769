#pragma once
// The game scene's two race cameras: the player camera follows the player's racer, the spectator camera
// takes over while the race goes on after the player has finished. One controller per game scene holds
// both, fits their size to the screen whenever it is enabled, switches between them and announces every
// switch.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/core/ZEvent.h"

namespace engine {
class Camera;
}

struct GameSceneBaseCameraUpdatedEventArgs {
    bool IsPlayerCameraActive = false;
};

class GameSceneCameraController : public engine::Component {
public:
    using BaseCameraUpdatedEvent =
        framework::ZEvent<GameSceneCameraController*, const GameSceneBaseCameraUpdatedEventArgs&>;

    // The controller in use; null when none lives.
    static GameSceneCameraController* Instance() { return s_instance; }

    // The scene's cameras; the main camera is held for those who need it.
    void SetCameras(engine::Camera* mainCamera, engine::Camera* playerCamera,
                    engine::Camera* spectatorCamera);

    // Turns the player camera's object on and the spectator's off when set, the reverse when clear, and
    // raises the event on every call, also when nothing changed.
    void SwitchBaseCamera(bool activatePlayerCamera);
    void UpdatePlayerCameraPosition(engine::Vec3 position);
    // Fits both cameras to a screen of that size in pixels (the game's own screen whenever it is enabled).
    void FitToScreen(float screenWidth, float screenHeight);
    void UpdateSpectatorCameraPosition(engine::Vec3 position);

    engine::Camera* MainCamera() const { return _mainCamera; }
    engine::Camera* PlayerCamera() const { return _playerCamera; }
    engine::Camera* SpectatorCamera() const { return _spectatorCamera; }
    bool IsPlayerCameraActive() const { return _isPlayerCameraActive; }
    float ScaledOrthographicSize() const { return _scaledOrthographicSize; }

    BaseCameraUpdatedEvent GameSceneBaseCameraUpdatedEvent;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline GameSceneCameraController* s_instance = nullptr;
    engine::Camera* _mainCamera = nullptr;
    engine::Camera* _playerCamera = nullptr;
    engine::Camera* _spectatorCamera = nullptr;
    float _scaledOrthographicSize = 0;
    bool _isPlayerCameraActive = false;
    bool _duplicate = false;
};

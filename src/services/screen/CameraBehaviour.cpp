/*
 * Keeps one live instance that sets the main camera's orthographic size from the screen when
 * enabled, and passes shake requests to an optional player. The fitting formula itself lives in
 * the configuration, and every size goes through one method that also remembers it.
 */
#include "services/screen/CameraBehaviour.h"

#include "data/config/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "services/screen/CameraShakeFeedbackPlayer.h"

namespace app {

float CameraBehaviour::FitOrthographicSize(float screenWidth, float screenHeight) {
    return Config::FitOrthographicSize(screenWidth, screenHeight);
}

void CameraBehaviour::Awake() {
    if (s_instance && s_instance != this) {
        // The flag keeps a later enable of this rejected object from refitting the camera.
        _duplicate = true;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
}

void CameraBehaviour::OnEnable() {
    if (!_duplicate)
        ScaleCamera();
}

void CameraBehaviour::OnDestroy() {
    // A rejected duplicate being destroyed must not clear the surviving instance.
    if (s_instance == this)
        s_instance = nullptr;
}

void CameraBehaviour::Apply(float size) {
    // Remembered even when there is no main camera to receive it.
    _scaledOrthographicSize = size;
    if (engine::Camera* camera = engine::Camera::main())
        camera->SetOrthographicSize(size);
}

void CameraBehaviour::ScaleCamera() {
    Apply(FitOrthographicSize(static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())));
}

void CameraBehaviour::CameraShake(float feedbackIntensity) {
    if (!_feedbackPlayer)
        return;
    // Intensity goes first so that the shake starts at the new strength.
    _feedbackPlayer->SetIntensity(feedbackIntensity);
    _feedbackPlayer->PlayFeedbacks();
}

bool CameraBehaviour::AllowManipulateCameraForSafeArea() const {
    return static_cast<float>(engine::Screen::height()) != engine::Screen::safeArea().height;
}

void CameraBehaviour::SetCameraScaleForSafeArea() {
    const float unsafe = static_cast<float>(engine::Screen::height()) - engine::Screen::safeArea().height;
    Apply((unsafe / 100 + Config::REF_BOUNDS.y) * 0.5f);
}

void CameraBehaviour::SetCameraPositionForSafeArea() {
    const engine::Rect safe = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Moves the camera opposite to the safe area's shift: on 1080 x 1920 with the top 100 pixels
    // unsafe, y is (960 - 910) / 100 = 0.5.
    transform().SetPosition({(w * 0.5f - (safe.x + safe.width * 0.5f)) / 100,
                             (h * 0.5f - (safe.y + safe.height * 0.5f)) / 100, -10});
}

}  // namespace app

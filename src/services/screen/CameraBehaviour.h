#pragma once
// Fits the main camera to the screen so that the whole 10.8-unit reference width (1080 canvas pixels)
// always shows: screens wider than 9:16 show more at the sides, taller ones more above and below. One
// per scene; it also plays the boosters' camera shake.
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace app {

class CameraShakeFeedbackPlayer;

class CameraBehaviour : public engine::Component {
public:
    // The first live camera behaviour (of the current scene).
    static CameraBehaviour* Instance() { return s_instance; }

    // The orthographic size that fits the reference width on a screen of that size.
    static float FitOrthographicSize(float screenWidth, float screenHeight);

    void ScaleCamera();
    void CameraShake(float feedbackIntensity);

    // For a camera that keeps the content clear of notches; nothing calls these yet.
    bool AllowManipulateCameraForSafeArea() const;
    void SetCameraScaleForSafeArea();
    void SetCameraPositionForSafeArea();

    // The shake player (on this object or another); none: no shake.
    void SetFeedbackPlayer(CameraShakeFeedbackPlayer* player) { _feedbackPlayer = player; }
    float ScaledOrthographicSize() const { return _scaledOrthographicSize; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Apply(float size);
    static inline CameraBehaviour* s_instance = nullptr;
    CameraShakeFeedbackPlayer* _feedbackPlayer = nullptr;
    float _scaledOrthographicSize = 0;
    bool _duplicate = false;
};

}  // namespace app

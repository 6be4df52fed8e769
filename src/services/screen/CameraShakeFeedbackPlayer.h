#pragma once
// The camera shake the booster effects play: a short jolt of the object it sits on, stronger with a
// higher intensity and dying away over its duration; the object returns to where it was.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace app {

class CameraShakeFeedbackPlayer : public engine::Component {
public:
    // World units of the strongest jolt at intensity 1, and how long a shake lasts (scaled seconds).
    float Amplitude = 0.15f;
    float Duration = 0.3f;

    void SetIntensity(float intensity) { _intensity = intensity; }
    float Intensity() const { return _intensity; }
    // Starts the shake again from full strength.
    void PlayFeedbacks();
    bool IsPlaying() const { return _remaining > 0; }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void Stop();
    float _intensity = 1;
    float _remaining = 0;
    engine::Vec3 _rest{};
    engine::Vec3 _offset{};
};

}  // namespace app

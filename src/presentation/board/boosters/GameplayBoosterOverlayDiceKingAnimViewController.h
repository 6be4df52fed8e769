#pragma once
// The die's animated look: the number it shows, and its two animations, "Idle" (at rest) and
// "Distortion" (the wobble of a die tumbling through the air).
#include <string>

#include "framework/ui/BorderedTextMeshComponent.h"
#include "services/scenes/AnimViewController.h"

class GameplayBoosterOverlayDiceKingAnimViewController final : public app::AnimViewController {
public:
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* DistortionState = "Distortion";

    void SetParts(framework::BorderedTextMeshComponent* txtDiceNumber, float distortionClipLength) {
        _txtDiceNumber = txtDiceNumber;
        _distortionClipLength = distortionClipLength;
    }

    // Back to showing 0.
    void Init();
    void RefreshDiceNumber(int number);
    int DiceNumber() const { return _diceNumber; }
    void PlayIdleAnimation();
    void PlayDistortionAnimation();
    // The length of the "Distortion" clip; 0 when the die has none.
    float GetDistortionAnimationDuration() const { return _distortionClipLength; }

private:
    void Play(const char* state);

    framework::BorderedTextMeshComponent* _txtDiceNumber = nullptr;
    float _distortionClipLength = 0;
    int _diceNumber = 0;
};

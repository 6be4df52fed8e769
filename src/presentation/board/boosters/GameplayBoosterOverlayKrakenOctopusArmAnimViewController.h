#pragma once
// The animated view of a kraken's arm: its animator's states "Wave" (the arm wriggles as it slides in),
// "ShowGlow" (it lights up over its side of the board) and "HideGlow" (the light goes out).
#include "services/scenes/AnimViewController.h"

class GameplayBoosterOverlayKrakenOctopusArmAnimViewController final : public app::AnimViewController {
public:
    static constexpr const char* WaveState = "Wave";
    static constexpr const char* ShowGlowState = "ShowGlow";
    static constexpr const char* HideGlowState = "HideGlow";

    void PlayWaveAnimation() { Play(WaveState); }
    void PlayShowGlowAnimation() { Play(ShowGlowState); }
    void PlayHideGlowAnimation() { Play(HideGlowState); }

private:
    void Play(const char* state);
};

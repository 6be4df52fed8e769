/*
 * Turns blast speed and clock time into particle lifetimes, where zero means the fire is out.
 */
#include "presentation/game/race/GameplayRacerVFXUI.h"

#include "presentation/game/race/RaceAudio.h"

void GameplayRacerVFXUI::RefreshVFX(bool didFinish, float blastSpeed, double now) {
    const bool fast = blastSpeed >= FireStartBlastValue;
    // Lit at 10.0 s, a horse that slows at 10.8 burns on until 11.5; one that slows later goes out
    // at once.
    if (!fast && now - _lastFireVFXActiveTime >= FireDuration) {
        if (IsFireBurning()) {
            _fireTrackLifetime = 0;
            _sparkLow = _sparkHigh = 0;
            if (_data.IsFocusedPlayer && _audio)
                _audio->Stop(RaceSounds::HorseStepsWithFlaming);
        }
        return;
    }
    if (fast && !IsFireBurning()) {
        _lastFireVFXActiveTime = now;
        if (_data.IsFocusedPlayer && !didFinish && _audio)
            _audio->Play(RaceSounds::HorseStepsWithFlaming);
    }
    _fireTrackLifetime = FireLifetime;
    _sparkLow = SparkLifetimeMin;
    _sparkHigh = SparkLifetimeMax;
}

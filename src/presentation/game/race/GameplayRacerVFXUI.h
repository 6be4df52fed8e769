#pragma once
// The fire under a racer's hooves. It lights when the blast travel runs fast, burns at least a moment
// after lighting and as long as the speed holds, and goes out after that; only the player's horse plays
// the flaming steps. Whether it burns is read from the fire track's particle lifetime, so no extra state
// can drift from what is drawn.
#include <string>

class RaceAudio;

struct GameplayRacerVFXUIData {
    int StartingBoxPosition = 0;
    bool IsFocusedPlayer = false;
};

class GameplayRacerVFXUI {
public:
    static constexpr float FireStartBlastValue = 27.0f;
    static constexpr float FireDuration = 1.5f;
    static constexpr float FireLifetime = 1.0f;
    static constexpr float SparkLifetimeMin = 1.5f;
    static constexpr float SparkLifetimeMax = 2.5f;

    GameplayRacerVFXUI(GameplayRacerVFXUIData data, RaceAudio* audio) : _data(data), _audio(audio) {}

    // `now` is the wall clock in seconds.
    void RefreshVFX(bool didFinish, float blastSpeed, double now);
    bool IsFireBurning() const { return _fireTrackLifetime > 0.1f; }
    float FireTrackLifetime() const { return _fireTrackLifetime; }
    // The spark's lifetime range (equal ends: a constant).
    float SparkLifetimeLow() const { return _sparkLow; }
    float SparkLifetimeHigh() const { return _sparkHigh; }

private:
    GameplayRacerVFXUIData _data;
    RaceAudio* _audio;
    double _lastFireVFXActiveTime = -1e9;
    float _fireTrackLifetime = 0;
    float _sparkLow = 0;
    float _sparkHigh = 0;
};

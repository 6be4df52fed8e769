#pragma once
// One horse of the race: how fast its run animation plays, and the sounds its race makes for the player
// (a place gained or lost, the crowd at the finish). The drawn horse follows these decisions.
#include <memory>

#include "data/config/derby/DerbyEnums.h"
#include "game/mode/session/GameplayRaceData.h"

class RaceAudio;

class GameplayRacerController {
public:
    static constexpr float RunSpeedMin = 0.4f;
    static constexpr float RunSpeedMax = 1.5f;

    GameplayRacerController(GameplayRacerDataPtr racerData, RaceAudio* audio)
        : _racerData(std::move(racerData)), _audio(audio), _previousStanding(_racerData->Standing) {}

    // The run animation's speed: four times the last step's travel, kept between the two limits; a
    // tutorial step that holds the race stops every horse.
    static float RunSpeed(float lastMovedDistance, bool raceHeld);
    float RunSpeed(bool raceHeld) const { return RunSpeed(_racerData->LastMovedDistance(), raceHeld); }

    // Blast travel per second over the last movement step (0 for a step of no time).
    float BlastSpeed() const;

    // A tutorial step holds the race: the running step and noise loops, and the flaming steps, pause.
    void PauseRaceLoops();
    // A step that lets the race run again completed: the loops that were paused go on; the flaming steps
    // only while this horse's blast runs fast enough to burn.
    void ResumeRaceLoops();

    // The racer's standing changed: the player's horse hears a place gained or lost.
    void OnRacerStandingChanged();
    // This racer finished; `focused` is the race's followed racer, `coreTutorialComplete` whether the
    // first-launch tutorial is behind the player.
    void OnRacerFinished(const GameplayRacerData& focused, bool coreTutorialComplete);

    const GameplayRacerDataPtr& RacerData() const { return _racerData; }
    int PreviousStanding() const { return _previousStanding; }

private:
    GameplayRacerDataPtr _racerData;
    RaceAudio* _audio;
    int _previousStanding;
};

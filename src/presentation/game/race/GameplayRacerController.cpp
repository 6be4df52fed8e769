/*
 * Decides the sounds and speeds of one racer from its data, while the sound channels themselves
 * are shared by the whole race. That is why the methods ask what is already playing before they
 * start, pause or resume anything. Without audio the sound decisions are skipped, but the standing
 * is still tracked.
 */
#include "presentation/game/race/GameplayRacerController.h"

#include <algorithm>

#include "presentation/game/race/GameplayRacerVFXUI.h"
#include "presentation/game/race/RaceAudio.h"

// A held race stops the legs altogether; otherwise even a step without movement runs at
// RunSpeedMin. A moved distance of 0.2 gives 0.8 before clamping.
float GameplayRacerController::RunSpeed(float lastMovedDistance, bool raceHeld) {
    if (raceHeld)
        return 0;
    return std::clamp(lastMovedDistance * 4.0f, RunSpeedMin, RunSpeedMax);
}

// Blast distance per second over the last step: 3 in 0.5 seconds gives 6. Before any time has
// passed it is 0, which avoids a division by zero.
float GameplayRacerController::BlastSpeed() const {
    const GameplayRacerData& racer = *_racerData;
    return racer.LastElapsedDuration > 0 ? racer.LastMovedBlastDistance / racer.LastElapsedDuration : 0.0f;
}

void GameplayRacerController::PauseRaceLoops() {
    if (!_audio)
        return;
    // The background noise has no check of its own; it is paused and resumed together with the
    // horse steps.
    if (_audio->IsPlaying(RaceSounds::HorseSteps)) {
        _audio->Pause(RaceSounds::HorseSteps);
        _audio->Pause(RaceSounds::BackgroundNoise);
    }
    if (_audio->IsPlaying(RaceSounds::HorseStepsWithFlaming))
        _audio->Pause(RaceSounds::HorseStepsWithFlaming);
}

void GameplayRacerController::ResumeRaceLoops() {
    if (!_audio)
        return;
    if (!_audio->IsPlaying(RaceSounds::HorseSteps)) {
        _audio->Resume(RaceSounds::HorseSteps);
        _audio->Resume(RaceSounds::BackgroundNoise);
    }
    // The flaming steps come back only while the blast is still fast enough for fire.
    if (!_audio->IsPlaying(RaceSounds::HorseStepsWithFlaming) &&
        BlastSpeed() > GameplayRacerVFXUI::FireStartBlastValue)
        _audio->Resume(RaceSounds::HorseStepsWithFlaming);
}

void GameplayRacerController::OnRacerStandingChanged() {
    const GameplayRacerData& racer = *_racerData;
    if (_audio && racer.RacerType == RacerType::Player && !racer.IsEliminated) {
        // A larger standing means further back: going from 2 to 3 plays GettingOneBehind, from 3
        // to 2 GettingOneFront, and an unchanged standing plays nothing.
        const char* sound = racer.Standing > _previousStanding   ? RaceSounds::GettingOneBehind
                            : racer.Standing < _previousStanding ? RaceSounds::GettingOneFront
                                                                 : nullptr;
        if (sound && !_audio->IsPlaying(sound))
            _audio->Play(sound);
    }
    // Updated for each racer, audible or not, so the next change is compared with the latest
    // standing.
    _previousStanding = racer.Standing;
}

void GameplayRacerController::OnRacerFinished(const GameplayRacerData& focused, bool coreTutorialComplete) {
    if (!_audio)
        return;
    const bool cheer1 = _audio->IsPlaying(RaceSounds::FinishCrowdCheer1);
    const bool cheer2 = _audio->IsPlaying(RaceSounds::FinishCrowdCheer2);
    const bool flaming = _audio->IsPlaying(RaceSounds::HorseStepsWithFlaming);
    const bool cheer2Due = coreTutorialComplete && !cheer2 && focused.DidFinish && !focused.IsEliminated;
    // The starting box position serves as the racer's identity. When another racer finishes, only
    // the second cheer can start, and only once the focused racer is already home.
    if (_racerData->StartingBoxPosition != focused.StartingBoxPosition) {
        if (cheer2Due)
            _audio->Play(RaceSounds::FinishCrowdCheer2);
        return;
    }
    _audio->SetGroupVolume(RaceSounds::EnvironmentGroup, RaceSounds::EnvironmentVolumeAfterFocusedFinish);
    if (!cheer1 && !focused.IsEliminated)
        _audio->Play(RaceSounds::FinishCrowdCheer1);
    if (cheer2Due)
        _audio->Play(RaceSounds::FinishCrowdCheer2);
    if (flaming)
        _audio->Stop(RaceSounds::HorseStepsWithFlaming);
    // During the core tutorial the finish silences the running loops entirely, and the environment
    // volume lowered above is put back.
    if (!coreTutorialComplete) {
        _audio->Stop(RaceSounds::HorseSteps);
        _audio->Stop(RaceSounds::HorseStepsWithFlaming);
        _audio->Stop(RaceSounds::BackgroundNoise);
        _audio->ResetGroupVolume(RaceSounds::EnvironmentGroup);
    }
}

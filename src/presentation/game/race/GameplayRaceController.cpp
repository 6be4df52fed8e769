/*
 * Turns the round's spawn data and the race's distance into world x positions and places the two
 * race cameras on them. The followed racer is looked up when the controller is built and again
 * when the race changes; camera and indicator updates then read its live position and finished
 * flag. On a movement step the cameras go first, because the indicators may measure from where the
 * spectator camera has just been put. Missing cameras, race or audio make the steps that need them
 * do nothing.
 */
#include "presentation/game/race/GameplayRaceController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/mode/session/GameplayConfig.h"
#include "game/mode/session/NormalModeData.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/race/GameplayRacerDistanceInfoUI.h"
#include "presentation/game/race/RaceAudio.h"

namespace {

engine::Vec3 CameraPosition(const engine::Camera* camera) {
    return camera ? camera->transform().position() : engine::Vec3{};
}

}  // namespace

// The racer is looked up through the member _raceData, since the parameter has been moved from by
// then. This relies on _raceData being declared before _focusedRacerData.
GameplayRaceController::GameplayRaceController(std::shared_ptr<GameplayRaceData> raceData,
                                               GameplayRoundDataPtr roundData, GameMode gameMode,
                                               GameSceneCameraController* cameras, RaceAudio* audio)
    : _raceData(std::move(raceData)),
      _roundData(std::move(roundData)),
      _gameMode(gameMode),
      _cameras(cameras),
      _audio(audio),
      _focusedRacerData(_raceData ? _raceData->GetFocusedRacerData(gameMode) : nullptr) {}

GameplayRaceController::GameplayRaceController(const NormalModeData& derby,
                                               GameSceneCameraController* cameras, RaceAudio* audio)
    : GameplayRaceController(derby.CurrentRaceData(), derby.CurrentRoundData(),
                             derby.DerbyConfigData ? derby.DerbyConfigData->GameMode : GameMode::Normal,
                             cameras, audio) {}

float GameplayRaceController::SpawnX() const {
    return _roundData && _roundData->InitialSpawnPointData
               ? _roundData->InitialSpawnPointData->RacerInitialHorizontalSpawnPosition
               : 0.0f;
}

// Without a race the distance counts as 0 and the line falls on the spawn point.
float GameplayRaceController::FinishX() const {
    const int distance = _raceData ? _raceData->RaceDistance : 0;
    return SpawnX() +
           GameplayConfig::TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER * static_cast<float>(distance);
}

float GameplayRaceController::StartX() const {
    const float extra = _roundData && _roundData->InitialSpawnPointData
                            ? _roundData->InitialSpawnPointData->StartingBoxExtraHorizontalPosition
                            : 0.0f;
    return SpawnX() + extra;
}

void GameplayRaceController::OnShow() {
    if (_cameras)
        _cameras->SwitchBaseCamera(true);
    UpdateCameraPositions();
}

void GameplayRaceController::MoveBothCameras(float x) {
    if (!_cameras)
        return;
    // Both cameras take height and depth from the player camera, so the spectator camera is lined
    // up with it.
    const engine::Vec3 player = CameraPosition(_cameras->PlayerCamera());
    _cameras->UpdatePlayerCameraPosition({x, player.y, player.z});
    _cameras->UpdateSpectatorCameraPosition({x, player.y, player.z});
}

void GameplayRaceController::UpdateCameraPositions() {
    if (!_cameras || !_raceData)
        return;
    // The finish line is the default for both cameras, kept when there is no running racer to
    // follow.
    float x = FinishX();
    if (_cameras->IsPlayerCameraActive()) {
        if (_focusedRacerData && !_focusedRacerData->DidFinish)
            x = _focusedRacerData->Position.x;
        MoveBothCameras(x);
        return;
    }
    const GameplayAIRacerData* best = nullptr;
    for (const auto& racer : _raceData->AIRacerDataList)
        if (!racer->DidFinish && (!best || racer->Standing < best->Standing))
            best = racer.get();
    const engine::Vec3 spectator = CameraPosition(_cameras->SpectatorCamera());
    const bool roundEnded =
        _roundData && _roundData->StateData && _roundData->StateData->State == RoundState::End;
    if (best && !roundEnded) {
        const float finish = FinishX();
        // For a width of 1080 this is 5.4 world units.
        const bool nearTheLine = finish - best->Position.x <= _screenWidthPixels / 100.0f * 0.5f;
        // The tolerance is so small that the camera must stand exactly on the line, as it does
        // after being placed there. With the line at 100 and the best horse at 96, a camera at 100
        // stays, while one at 95 goes to 96. This keeps a resting camera from being pulled back
        // for a horse about to finish.
        const bool onTheLine = std::fabs(spectator.x - finish) <= std::numeric_limits<float>::denorm_min();
        if (!(nearTheLine && onTheLine))
            x = best->Position.x;
    }
    _cameras->UpdateSpectatorCameraPosition({x, spectator.y, spectator.z});
}

void GameplayRaceController::OnCurrentRaceChanged(std::shared_ptr<GameplayRaceData> raceData,
                                                  GameplayRoundDataPtr roundData) {
    _raceData = std::move(raceData);
    _roundData = std::move(roundData);
    _focusedRacerData = _raceData ? _raceData->GetFocusedRacerData(_gameMode) : nullptr;
    ResetCameraAndPositions();
}

void GameplayRaceController::ResetCameraAndPositions() {
    if (!_cameras)
        return;
    _cameras->SwitchBaseCamera(true);
    MoveBothCameras(StartX());
}

// The racer's finished flag must be set before this call, otherwise the cameras stay where they
// are.
void GameplayRaceController::OnRacerFinished() {
    if (_focusedRacerData && _focusedRacerData->DidFinish)
        MoveBothCameras(FinishX());
}

void GameplayRaceController::OnRoundStateChanged(RoundState state) {
    if (state != RoundState::End || !_audio)
        return;
    _audio->Stop(RaceSounds::HorseSteps);
    _audio->Stop(RaceSounds::BackgroundNoise);
    _audio->ResetGroupVolume(RaceSounds::EnvironmentGroup);
}

void GameplayRaceController::UpdateRacerDistanceUIList() {
    if (!_focusedRacerData)
        return;
    const engine::Vec3 spectator = _cameras ? CameraPosition(_cameras->SpectatorCamera()) : engine::Vec3{};
    engine::Vec3 target = _focusedRacerData->Position;
    // Once the followed racer is home and the spectator camera is on, distances are measured from
    // that camera's position and no longer from the racer.
    if (_focusedRacerData->DidFinish && _cameras && !_cameras->IsPlayerCameraActive())
        target = spectator;
    for (GameplayRacerDistanceInfoUI* indicator : _indicators) {
        if (indicator->Data().RacerData->DidFinish)
            target = spectator;
        indicator->MutableData().UpdateTargetPosition(target);
        indicator->Refresh();
    }
}

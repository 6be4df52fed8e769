#pragma once
// The race above the board: where the two race cameras stand while a round's race runs, and what the
// race's end does to its sounds. The player camera rides with the player's horse until it is home; the
// spectator camera then shows the best-placed computer horse still running and rests on the finish line
// once that horse is close to it or the round is over. The distance indicators measure from the same
// place the cameras look at.
#include <memory>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "engine/core/Math.h"
#include "game/mode/session/GameModeStates.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"

class GameSceneCameraController;
class NormalModeData;
class RaceAudio;
class GameplayRacerDistanceInfoUI;

class GameplayRaceController {
public:
    // The current race and round of a derby; the focused racer is the race's own for the game mode.
    GameplayRaceController(std::shared_ptr<GameplayRaceData> raceData, GameplayRoundDataPtr roundData,
                           GameMode gameMode, GameSceneCameraController* cameras, RaceAudio* audio);
    // The same, taking the derby model's current race and round.
    GameplayRaceController(const NormalModeData& derby, GameSceneCameraController* cameras, RaceAudio* audio);

    // The width of the screen in pixels; the spectator camera's "half a screen" is measured with it.
    void SetScreenWidthPixels(float pixels) { _screenWidthPixels = pixels; }

    // World x of a racer at distance 0, of the finish line, and of the starting box.
    float SpawnX() const;
    float FinishX() const;
    float StartX() const;

    // The player camera on; both cameras on the followed racer.
    void OnShow();
    // Every movement step: the cameras, then the indicators' targets.
    void UpdateCameraPositions();
    // A new race became current: follow its racer, both cameras back at the starting box.
    void OnCurrentRaceChanged(std::shared_ptr<GameplayRaceData> raceData, GameplayRoundDataPtr roundData);
    void ResetCameraAndPositions();
    // The current round changed after its race: the layout it gives is used from now on.
    void SetRound(GameplayRoundDataPtr roundData) { _roundData = std::move(roundData); }
    // Any racer of the race finished: once the followed one is home, both cameras go to the line.
    void OnRacerFinished();
    // The round's end stops the race's loops and puts the environment's volume back.
    void OnRoundStateChanged(RoundState state);

    // The indicators in racer order; the race view owns them, this only feeds their targets.
    void SetDistanceIndicators(std::vector<GameplayRacerDistanceInfoUI*> indicators) {
        _indicators = std::move(indicators);
    }
    void UpdateRacerDistanceUIList();

    const GameplayRacerDataPtr& FocusedRacerData() const { return _focusedRacerData; }
    const std::shared_ptr<GameplayRaceData>& RaceData() const { return _raceData; }

private:
    void MoveBothCameras(float x);

    std::shared_ptr<GameplayRaceData> _raceData;
    GameplayRoundDataPtr _roundData;
    GameMode _gameMode;
    GameSceneCameraController* _cameras;
    RaceAudio* _audio;
    GameplayRacerDataPtr _focusedRacerData;
    float _screenWidthPixels = 1080;
    std::vector<GameplayRacerDistanceInfoUI*> _indicators;
};

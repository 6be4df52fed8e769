#pragma once
// The race strip above the board, whole: the scenery, the starting box with its flags, the finish line,
// one running horse per racer and a distance indicator per racer at the screen's edges. It is built from
// the derby's current race and round and follows the race module's movement steps; the cameras are moved
// by the race controller it holds. The game scene hosts it under its race root; tools can host it too.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/derby/DerbyEnums.h"
#include "engine/assets/AssetRecords.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"
#include "presentation/game/race/GameplayRaceController.h"
#include "presentation/game/race/GameplayRaceEnvironmentUI.h"
#include "presentation/game/race/GameplayRaceStartingBoxUI.h"
#include "presentation/game/race/GameplayRacerDistanceInfoUI.h"
#include "presentation/game/race/GameplayRacerView.h"
#include "presentation/game/race/HorseRig.h"
#include "presentation/game/race/RaceBusLink.h"

namespace engine {
class GameObject;
class Transform;
class Camera;
}  // namespace engine
class RaceTutorial;

class GameplayRaceView {
public:
    // How far the strip stands above the world's centre line, in world units: the lowest lane's horses
    // then run clear of the board's top row and the highest lane's under the progress panel.
    static constexpr float kStripLift = 0.9f;

    using SpriteLookup = std::function<engine::SpritePtr(const std::string&)>;
    // The horse asset of an appearance id; none when unknown.
    using HorseLookup = std::function<std::shared_ptr<const HorseScriptableConfigData>(const std::string&)>;

    struct Setup {
        std::shared_ptr<GameplayRaceData> race;
        GameplayRoundDataPtr round;
        EnvironmentType environment = EnvironmentType::Day;
        GameMode gameMode = GameMode::Normal;
        GameSceneCameraController* cameras = nullptr;
        RaceAudio* audio = nullptr;
        // The bus the boosters are announced on, and the first-launch tutorial; either may be missing.
        RaceBusLink::Source bus;
        const RaceTutorial* tutorial = nullptr;
        SpriteLookup sprites;
        HorseLookup horses;
        HorseRig rig;
        // World x of the main camera, whose view the indicators' edges are measured in.
        float mainCameraX = 0;
        // Half the visible width in world units, and the screen's width in pixels.
        float halfScreenWidth = 5.4f;
        float screenWidthPixels = 1080;
        // Draws the clouds, stars and cacti.
        unsigned seed = 1;
    };

    explicit GameplayRaceView(Setup setup);
    ~GameplayRaceView();
    GameplayRaceView(const GameplayRaceView&) = delete;
    GameplayRaceView& operator=(const GameplayRaceView&) = delete;

    // Builds everything under `parent` and puts the cameras on the followed horse.
    void Show(engine::Transform* parent);
    void Hide();
    // The next round's race became current: follow it, cameras back at the starting box.
    void OnCurrentRaceChanged(std::shared_ptr<GameplayRaceData> race, GameplayRoundDataPtr round);
    // Behind the closed curtain between rounds: everything rebuilt for the race now current; the cameras
    // stay where the race change put them.
    void PrepareForNextRound();
    // The round of the race now current became current too (it follows its race).
    void OnCurrentRoundChanged(GameplayRoundDataPtr round);
    // One movement step of the race; `dt` drives the horses' legs, `now` (seconds) their fire.
    void OnRacerMovementsCalculated(float dt, double now);

    // Where the board's blast trails fly: the player's horse; none while nothing is built.
    engine::Transform* GetPlayerRacerTransform() const;
    // The player's horse glows after `delay` seconds.
    void PlayPlayerRacerBlastTrailAnimation(float delay);
    // The first-launch tutorial's steps, passed on to every horse.
    void OnTutorialStepStart(TutorialPartId part, const TutorialDerbyData* stepDerby);
    void OnTutorialStepComplete(TutorialPartId part);
    void OnTutorialPartCompleted();

    // The race the strip was last built for (none while hidden).
    const std::shared_ptr<GameplayRaceData>& BuiltRace() const { return _builtRace; }
    const std::shared_ptr<GameplayRaceData>& CurrentRace() const { return _setup.race; }
    GameplayRaceController& Controller() { return _controller; }
    const std::vector<std::unique_ptr<GameplayRacerView>>& Racers() const { return _racers; }
    const std::vector<std::unique_ptr<GameplayRacerDistanceInfoUI>>& Indicators() const {
        return _indicators;
    }
    GameplayRaceEnvironmentUI* Environment() const { return _environment.get(); }
    GameplayRaceStartingBoxUI* StartingBox() const { return _startingBox.get(); }

private:
    void Build();
    void OnRaceStateChanged(RaceState state);
    void BuildStartingBox(engine::Transform* track);
    void BuildIndicators();
    float ActiveCameraX() const;

    Setup _setup;
    GameplayRaceController _controller;
    engine::Transform* _parent = nullptr;
    engine::Ref<engine::GameObject> _root;
    engine::GameObject* _indicatorContainer = nullptr;
    std::unique_ptr<GameplayRaceEnvironmentUI> _environment;
    std::unique_ptr<GameplayRaceStartingBoxUI> _startingBox;
    std::vector<std::unique_ptr<GameplayRacerView>> _racers;
    std::vector<std::unique_ptr<GameplayRacerDistanceInfoUI>> _indicators;
    std::vector<framework::ZEventSubscription> _subscriptions;
    std::shared_ptr<GameplayRaceData> _builtRace;
};

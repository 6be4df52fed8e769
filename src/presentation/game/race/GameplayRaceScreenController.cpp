/*
 * Connects the race strip to the running game. OnInit gathers sprites, rig, cameras, audio,
 * tutorial and screen measures into a Setup and creates the strip from it; OnShow and OnHide raise
 * it and take it down. While events are attached, changes of race and round and the tutorial's
 * steps are passed on to the strip, and a separate subscription follows the state of the current
 * race alone. That one triggers the rebuild when the next race begins.
 */
#include "presentation/game/race/GameplayRaceScreenController.h"

#include <algorithm>

#include "data/config/derby/DerbyConfigData.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/race/RaceAudio.h"
#include "presentation/game/race/RaceTutorial.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace {

// Searches the Game group first and LocalCommon second, so a name found in both comes from Game.
// Gives null when the services are not up or neither group has the sprite.
engine::SpritePtr FindSprite(const std::string& name) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (!services || !services->Resource())
        return nullptr;
    for (const std::string* group : {&app::MainKey::Game, &app::MainKey::LocalCommon})
        if (engine::SpritePtr sprite =
                app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, *group))
            return sprite;
    return nullptr;
}

HorseRig FindRig() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    // Each step may fail, whether the service, the asset or the parsing; every failure falls
    // through to the single-part rig below.
    if (services && services->Resource())
        if (auto data = app::ResourceServiceExtensions::GetScriptableObject(
                *services->Resource(), "HorseSkeleton", app::MainKey::Game, "SkeletonRig"))
            if (std::optional<HorseRig> rig = HorseRig::Parse(data->json()))
                return *rig;
    // Without the baked rig the horse is its body alone.
    HorseRig rig;
    rig.parts.push_back({"Body", {0, 0}});
    rig.order.push_back({"Body", false});
    return rig;
}

// Null while the manager container does not exist; OnAddEvents then leaves out the tutorial
// subscriptions.
TutorialManager* Tutorial() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->Tutorial() : nullptr;
}

}  // namespace

GameplayRaceScreenController::GameplayRaceScreenController() = default;

// Defined here because the header only declares RaceAudio and RaceTutorial, and unique_ptr needs
// their full types to delete them.
GameplayRaceScreenController::~GameplayRaceScreenController() = default;

// Without a model or derby the race, round, environment and game mode keep the defaults of Setup,
// while the rest is still filled in.
GameplayRaceView::Setup GameplayRaceScreenController::MakeSetup() const {
    GameplayRaceView::Setup setup;
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    if (derby) {
        setup.race = derby->CurrentRaceData();
        setup.round = derby->CurrentRoundData();
        if (derby->DerbyConfigData) {
            setup.environment = derby->DerbyConfigData->EnvironmentType;
            setup.gameMode = derby->DerbyConfigData->GameMode;
        }
    }
    setup.cameras = GameSceneCameraController::Instance();
    setup.audio = _audio.get();
    // The bus and the horse data are looked up in the current context at each call, not captured
    // now.
    setup.bus = [] { return GameSceneContext::Current().EventBus(); };
    setup.tutorial = _tutorial.get();
    setup.sprites = FindSprite;
    setup.horses = [](const std::string& id) { return GameSceneContext::Current().GetHorseConfigData(id); };
    setup.rig = FindRig();
    // The screen's edges in the world, measured over the safe area at the height the race cameras film
    // (they share the main camera's size and height; the main camera stands on x = 0).
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    const float height = static_cast<float>(std::max(1, engine::Screen::height()));
    const float size = setup.cameras && setup.cameras->ScaledOrthographicSize() > 0
                           ? setup.cameras->ScaledOrthographicSize()
                           : 9.6f;
    // The orthographic size is half the view's height, so a 1080 by 1920 screen at size 9.6 is
    // 10.8 units wide. The lower bound of 1 on the pixel sizes keeps the divisions here valid.
    const float worldWidth = 2 * size * width / height;
    const engine::Rect safe = engine::Screen::safeArea();
    // A safe area without width counts as not known, and the whole screen is used instead.
    const bool hasSafe = safe.width > 0;
    // Pixels become a fraction of the screen, then an offset from its middle. On that 10.8 wide
    // screen a safe area from pixel 108 to 1080 gives left -4.32 and right 5.4, so mainCameraX is
    // 0.54 and halfScreenWidth 4.86.
    const float left = ((hasSafe ? safe.x : 0) / width - 0.5f) * worldWidth;
    const float right = ((hasSafe ? safe.x + safe.width : width) / width - 0.5f) * worldWidth;
    setup.mainCameraX = (left + right) * 0.5f;
    setup.halfScreenWidth = (right - left) * 0.5f;
    setup.screenWidthPixels = width;
    setup.seed = static_cast<unsigned>(engine::Random::Range(1, 1 << 30));
    return setup;
}

// The order matters: MakeSetup hands out plain pointers to the audio and the tutorial, so both
// must exist before it runs.
void GameplayRaceScreenController::OnInit() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    _audio = std::make_unique<ServiceRaceAudio>(services ? services->Audio() : nullptr);
    _tutorial = std::make_unique<ManagerRaceTutorial>();
    _race = std::make_unique<GameplayRaceView>(MakeSetup());
}

// The strip goes first, as its setup points at the tutorial and the audio.
void GameplayRaceScreenController::OnDeInit() {
    _race.reset();
    _tutorial.reset();
    _audio.reset();
}

void GameplayRaceScreenController::OnShow() {
    if (!_race)
        return;
    // The race cameras film before the main camera draws the board and the screens over them.
    if (GameSceneCameraController* cameras = GameSceneCameraController::Instance()) {
        const engine::Camera* main = cameras->MainCamera();
        // One below the main camera; without a main camera its depth counts as 0 and the race
        // cameras get -1.
        const float depth = (main ? main->depth() : 0) - 1;
        for (engine::Camera* camera : {cameras->PlayerCamera(), cameras->SpectatorCamera()})
            if (camera)
                camera->SetDepth(depth);
    }
    // The strip stands in the world under no screen: its x is the race's own.
    _race->Show(nullptr);
}

// The strip object itself is kept until OnDeInit, so the screen can be shown again without a new
// setup.
void GameplayRaceScreenController::OnHide() {
    if (_race)
        _race->Hide();
}

void GameplayRaceScreenController::OnAddEvents() {
    // Clearing first keeps a repeated call from handling each event twice.
    OnRemoveEvents();
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    if (!derby || !_race)
        return;
    // The strip hears of the new race first; only then is the focused racer read from its
    // controller and stored in the model. Last, the state subscription moves from the old race to
    // the new one. These handlers use _race and _model unchecked, so they must be removed before
    // OnDeInit.
    _subscriptions.push_back(derby->CurrentRaceChangedEvent.Subscribe(
        [this](BaseGameModeData*, const CurrentRaceChangedEventArgs&) {
            const NormalModeDataPtr& d = _model->NormalModeData();
            _race->OnCurrentRaceChanged(d->CurrentRaceData(), d->CurrentRoundData());
            _model->SetFocusedRacerData(_race->Controller().FocusedRacerData());
            FollowCurrentRace();
        }));
    _subscriptions.push_back(derby->CurrentRoundChangedEvent.Subscribe(
        [this](BaseGameModeData*, const CurrentRoundChangedEventArgs&) {
            _race->OnCurrentRoundChanged(_model->NormalModeData()->CurrentRoundData());
        }));
    if (TutorialManager* tutorial = Tutorial()) {
        _subscriptions.push_back(tutorial->TutorialStepStartEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
                // Stays null for a step without derby data; the strip is told of the step all the
                // same.
                const TutorialDerbyData* derbyData =
                    e.StepData && e.StepData->ConfigData ? e.StepData->ConfigData->DerbyData.get() : nullptr;
                _race->OnTutorialStepStart(e.PartId, derbyData);
            }));
        _subscriptions.push_back(tutorial->TutorialStepCompleteEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs& e) {
                _race->OnTutorialStepComplete(e.PartId);
            }));
        _subscriptions.push_back(tutorial->TutorialPartCompletedEvent.Subscribe(
            [this](TutorialManager*, const TutorialPartCompleteEventArgs&) {
                _race->OnTutorialPartCompleted();
            }));
    }
    // The race that is already current raises no change event, so it has to be followed by hand.
    FollowCurrentRace();
}

void GameplayRaceScreenController::OnRemoveEvents() {
    _subscriptions.clear();
    _raceStateSubscription = {};
}

void GameplayRaceScreenController::FollowCurrentRace() {
    // The old race is let go before any early return, so its state changes are no longer heard
    // even when there is no new race to follow.
    _raceStateSubscription = {};
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    const auto& race = derby ? derby->CurrentRaceData() : nullptr;
    if (!race || !race->StateData)
        return;
    // The game mode sets the next race going (Begin) as the curtain between rounds is half closed: until
    // the round result overlay tells of that moment itself, the strip is rebuilt then.
    _raceStateSubscription = race->StateData->RaceStateChangedEvent.Subscribe(
        [this](GameplayRaceStateData*, const GameplayRaceStateChangedEventArgs& e) {
            if (e.State == RaceState::Begin)
                PrepareForNextRound();
        });
}

// Acts only when the built race differs from the current one. With A built and B current it
// rebuilds; with B built, or with nothing built yet, it returns. This lets the Begin handler and
// outside callers both ask for the same round.
void GameplayRaceScreenController::PrepareForNextRound() {
    if (!_race || !_race->BuiltRace() || _race->BuiltRace() == _race->CurrentRace())
        return;
    _race->PrepareForNextRound();
}

// Null before OnInit and after OnDeInit, so callers must check the result.
engine::Transform* GameplayRaceScreenController::GetPlayerRacerTransform() const {
    return _race ? _race->GetPlayerRacerTransform() : nullptr;
}

void GameplayRaceScreenController::PlayPlayerRacerBlastTrailAnimation(float delay) {
    if (_race)
        _race->PlayPlayerRacerBlastTrailAnimation(delay);
}

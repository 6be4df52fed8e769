/*
 * Builds the race strip as a tree of game objects and then keeps it in step with the race through
 * event subscriptions. Build creates the root, scenery, starting box, horses and indicators in
 * that order, and only then subscribes, since the handlers reach into the finished pieces. Each
 * movement step flows from the horses to the cameras, then to the indicators and the sun and moon,
 * which depend on where the camera ended up. A new race is first only stored in the setup; the
 * visible strip changes when PrepareForNextRound tears it down and builds again. Hide undoes
 * everything and may be called repeatedly.
 */
#include "presentation/game/race/GameplayRaceView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/mode/session/GameplayConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/race/RaceAudio.h"
#include "presentation/game/race/RaceTutorial.h"

namespace {

// Divides the layout's indicator size into world units: a plate 220 wide in the layout becomes
// 2.2.
constexpr float kPixelsPerUnit = 100;
// The finish line spans the track; the start flags stand on the box's lanes.
constexpr float kFinishLineExtra = 0.6f;
constexpr float kFlagScale = 0.55f;
// The indicator's parts inside its plate, in plate widths and heights from its tip edge.
constexpr float kIndicatorHeadAt = 0.78f;
// The head's height as a share of the plate's height, whatever the sprite's own size.
constexpr float kIndicatorHeadScale = 0.62f;
constexpr float kIndicatorTextAt = 0.4f;
// Font size and border are given for a plate 0.88 high and scaled by size.y / 0.88, so a plate
// 0.44 high gets a font size of 26 and a border of 0.014.
constexpr float kIndicatorFontSize = 52;
constexpr float kIndicatorBorder = 0.028f;
// The base of the draw order within one indicator: plate +0, head +1, text border +2, text face
// +3, badge background, picture and frame +4 to +6.
constexpr int kIndicatorOrder = 3000;
constexpr float kIndicatorBadgeAbove = 0.75f;
constexpr float kIndicatorBadgeScale = 0.7f;

// Makes a child object with one sprite renderer. A null sprite is accepted for parts whose picture
// is set later, so callers check sprite() before dividing by its size.
engine::SpriteRenderer* Sprite(engine::Transform* parent, const std::string& name,
                               const engine::SpritePtr& sprite, const char* layer, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::AssetSprites::Get(sprite));
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

// A horse wears the skin of its appearance: the default name of the horse asset its look names, else
// of its own asset, else its name.
std::string SkinOf(const GameplayRacerData& racer, const GameplayRaceView::HorseLookup& horses) {
    // The result becomes part of the head sprite's key, "Horse_" + skin + "_Head", so a racer
    // without horse data still gets a skin name.
    if (!racer.HorseData)
        return "Horsie";
    const GameplayHorseData& horse = *racer.HorseData;
    // The lookup may be unset, may not know the id, or may find an asset with an empty name; each
    // of these falls through to the horse's own asset.
    if (horses && !horse.AppearanceId.empty())
        if (auto look = horses(horse.AppearanceId); look && !look->DefaultName.empty())
            return look->DefaultName;
    if (horse.ConfigData && !horse.ConfigData->DefaultName.empty())
        return horse.ConfigData->DefaultName;
    return horse.Name;
}

}  // namespace

// The controller is built from _setup and not from the moved-from parameter, which works because
// _setup is declared before _controller in the class. Keep that order.
GameplayRaceView::GameplayRaceView(Setup setup)
    : _setup(std::move(setup)),
      _controller(_setup.race, _setup.round, _setup.gameMode, _setup.cameras, _setup.audio) {
    _controller.SetScreenWidthPixels(_setup.screenWidthPixels);
}

// The subscriptions capture this and raw view pointers, so they have to go before the members they
// point to.
GameplayRaceView::~GameplayRaceView() {
    Hide();
}

// The x of whichever camera is active, player or spectator. Without a camera controller or camera
// it falls back to the spawn position, so the indicators and the sky still get a usable value.
float GameplayRaceView::ActiveCameraX() const {
    GameSceneCameraController* c = _setup.cameras;
    if (!c)
        return _controller.SpawnX();
    engine::Camera* camera = c->IsPlayerCameraActive() ? c->PlayerCamera() : c->SpectatorCamera();
    return camera ? camera->transform().position().x : _controller.SpawnX();
}

// Hiding first means a second Show replaces the strip instead of adding another. The parent is
// remembered because PrepareForNextRound builds under it again.
void GameplayRaceView::Show(engine::Transform* parent) {
    Hide();
    _parent = parent;
    Build();
    // Build leaves the root empty when there is no race or no spawn layout; the cameras are then
    // left alone.
    if (!_root)
        return;
    _controller.OnShow();
    // A step of zero length places the horses, cameras and indicators once before the race sends
    // its first movement.
    OnRacerMovementsCalculated(0, engine::Time::unscaledTime());
}

// Only the data and the controller move on here. Until PrepareForNextRound runs, the strip still
// shows the old race, so BuiltRace and CurrentRace differ in between.
void GameplayRaceView::OnCurrentRaceChanged(std::shared_ptr<GameplayRaceData> race,
                                            GameplayRoundDataPtr round) {
    _setup.race = std::move(race);
    _setup.round = std::move(round);
    _controller.OnCurrentRaceChanged(_setup.race, _setup.round);
}

void GameplayRaceView::OnCurrentRoundChanged(GameplayRoundDataPtr round) {
    _setup.round = std::move(round);
    _controller.SetRound(_setup.round);
}

// The new seed is derived from the old one, so the same starting seed gives the same sequence of
// sceneries. The unsigned arithmetic wraps on overflow by definition; seed 1 becomes 1103527590.
void GameplayRaceView::PrepareForNextRound() {
    Hide();
    // Each round draws its clouds, stars and cacti anew.
    _setup.seed = _setup.seed * 1103515245u + 12345u;
    Build();
}

void GameplayRaceView::Build() {
    engine::Transform* parent = _parent;
    // The layout belongs to the round, so a missing round counts as a missing layout. A non-null
    // layout also proves the round is set, which the rest of the build relies on.
    const RoundInitialSpawnPointData* layout = _setup.round ? _setup.round->InitialSpawnPointData : nullptr;
    if (!_setup.race || !layout)
        return;
    const int racerCount = static_cast<int>(_setup.race->RacerDataList.size());
    _builtRace = _setup.race;
    _root = engine::GameObject::Create("GameplayRaceView", parent);
    // The lanes stand where the race's layout puts them, the whole strip lifted clear of the board below.
    _root->transform().SetLocalPosition({0, kStripLift, 0});
    engine::GameObject* track = engine::GameObject::Create("GameplayRaceTrackView", &_root->transform());

    _environment = std::make_unique<GameplayRaceEnvironmentUI>(
        _setup.environment, racerCount, layout->RacerInitialHorizontalSpawnPosition,
        layout->StartingBoxExtraHorizontalPosition, _setup.race->RaceDistance,
        layout->FirstRacerVerticalPosition, layout->VerticalDistanceBetweenRacers);
    _environment->Show(&track->transform(), _setup.sprites, _setup.seed);
    BuildStartingBox(&track->transform());

    engine::GameObject* racers = engine::GameObject::Create("RacerContainer", &track->transform());
    // Views are added in the order of RacerDataList, so _racers[i] shows RacerDataList[i]. The
    // subscriptions further down pair them by that index.
    for (const GameplayRacerDataPtr& racer : _setup.race->RacerDataList) {
        _racers.push_back(
            std::make_unique<GameplayRacerView>(racer, *layout, _setup.audio, _setup.bus, _setup.tutorial));
        _racers.back()->Show(&racers->transform(), SkinOf(*racer, _setup.horses), _setup.rig, _setup.sprites);
    }
    // Needs the root, which carries the indicators' container.
    BuildIndicators();

    GameplayRaceData& race = *_setup.race;
    _subscriptions.push_back(race.StateData->RaceStateChangedEvent.Subscribe(
        [this](GameplayRaceStateData*, const GameplayRaceStateChangedEventArgs& e) {
            OnRaceStateChanged(e.State);
        }));
    _subscriptions.push_back(race.RacerMovementsCalculatedEvent.Subscribe(
        [this](GameplayRaceData*, const RacerMovementsCalculatedEvent&) {
            // The fire's wall clock is the unscaled game time: stepped in tests and headless runs.
            OnRacerMovementsCalculated(engine::Time::deltaTime(), engine::Time::unscaledTime());
        }));
    for (std::size_t i = 0; i < race.RacerDataList.size(); ++i) {
        // The handlers keep this raw pointer. It stays valid because Hide clears the subscriptions
        // before it destroys the racer views.
        GameplayRacerView* view = _racers[i].get();
        _subscriptions.push_back(race.RacerDataList[i]->RacerFinishedEvent.Subscribe(
            [this, view](GameplayRacerData*, const RacerFinishedEventArgs&) {
                // Without a focused racer the view's finish sounds are skipped, but the race
                // controller still hears of the finish. A missing tutorial counts as a completed
                // one.
                if (_controller.FocusedRacerData())
                    view->Controller().OnRacerFinished(
                        *_controller.FocusedRacerData(),
                        !_setup.tutorial || _setup.tutorial->IsCorePartComplete());
                _controller.OnRacerFinished();
            }));
        _subscriptions.push_back(race.RacerDataList[i]->RacerStandingChangedEvent.Subscribe(
            [view](GameplayRacerData*, const framework::ZEventArgs&) {
                view->Controller().OnRacerStandingChanged();
            }));
    }
    if (_setup.round->StateData)
        _subscriptions.push_back(_setup.round->StateData->RoundStateChangedEvent.Subscribe(
            [this](GameplayRoundStateData*, const GameplayRoundStateChangedEventArgs& e) {
                _controller.OnRoundStateChanged(e.State);
            }));
    // The first-launch tutorial's derby is made with its race already running, so no start is announced
    // for it: its loops are ready and paused until a step lets the race go.
    if (_setup.tutorial && !_setup.tutorial->IsCorePartComplete() && _setup.audio) {
        // Both loops are started before being paused because
        // GameplayRacerController::ResumeRaceLoops only resumes them and does not play them from
        // the start.
        _setup.audio->Play(RaceSounds::HorseSteps);
        _setup.audio->Play(RaceSounds::BackgroundNoise);
        _setup.audio->Pause(RaceSounds::HorseSteps);
        _setup.audio->Pause(RaceSounds::BackgroundNoise);
    }
}

// Places the box and one flag per lane at the start, and the finish line at the other end, all
// sized from the lanes' vertical span. Build calls it once the race and layout are known to exist.
void GameplayRaceView::BuildStartingBox(engine::Transform* track) {
    const RoundInitialSpawnPointData& layout = *_setup.round->InitialSpawnPointData;
    // The configured count wins over the number of racers present, as it picks the box sprite made
    // for that many lanes and the number of flags.
    const int racerCount = _setup.round->ConfigData ? _setup.round->ConfigData->RacerCount
                                                    : static_cast<int>(_setup.race->RacerDataList.size());
    const float topLane = layout.FirstRacerVerticalPosition;
    // Lanes count from 1, so the last lane's number equals the racer count.
    const float bottomLane = layout.LaneVerticalPosition(racerCount);
    const float middle = (topLane + bottomLane) * 0.5f;
    // One and a half lane spacings are added, three quarters beyond each outer lane. With lanes
    // from 2 down to 0 and a spacing of 0.5, the middle is 1 and the height 2.75.
    const float height = topLane - bottomLane + layout.VerticalDistanceBetweenRacers * 1.5f;

    engine::GameObject* holder =
        engine::GameObject::Create("GameplayRaceStartingBoxUI_" + std::to_string(racerCount), track);
    holder->transform().SetLocalPosition({_controller.StartX(), 0, 0});
    engine::SpriteRenderer* box = Sprite(
        &holder->transform(), "ImgStartingBox",
        _setup.sprites("Image_Gameplay_Race_StartingBox_" + std::to_string(racerCount)), "Race-Front", 0);
    if (box->sprite()) {
        // Scales both axes alike, so the box fills the height without being distorted.
        const float s = height / box->sprite()->size().y;
        box->transform().SetLocalScale({s, s, 1});
    }
    box->transform().SetLocalPosition({0, middle, 0});
    std::vector<engine::SpriteRenderer*> flags;
    for (int lane = 1; lane <= racerCount; ++lane) {
        engine::SpriteRenderer* flag = Sprite(&holder->transform(), "GameplayRaceFlagStartUI",
                                              _setup.sprites("Image_Scenery_StartFlag"), "Race", 0);
        flag->transform().SetLocalPosition({0.15f, layout.LaneVerticalPosition(lane) + 0.1f, 0});
        flag->transform().SetLocalScale({kFlagScale, kFlagScale, 1});
        flags.push_back(flag);
    }
    _startingBox = std::make_unique<GameplayRaceStartingBoxUI>(racerCount, box,
                                                               std::vector<engine::SpriteRenderer*>{}, flags);
    _startingBox->Show();

    engine::SpriteRenderer* finish = Sprite(track, "FinishLine", _setup.sprites("Image_Scenery_FinishLine"),
                                            PresentationConfig::RACE_SORTING_LAYER_NAME, -400);
    finish->transform().SetLocalPosition({_controller.FinishX(), middle, 0});
    if (finish->sprite()) {
        // The finish line is a little taller than the box: for a height of 2.75 and a sprite 6.7
        // high, (2.75 + 0.6) / 6.7 gives 0.5. Its width uses only 0.6 of that, so the line is
        // narrower than the sprite's own proportions.
        const float s = (height + kFinishLineExtra) / finish->sprite()->size().y;
        finish->transform().SetLocalScale({s * 0.6f, s, 1});
    }
}

// Makes one indicator per racer and hands the whole set to the controller, which updates them on
// each movement step. The shapes are created here, but their positions and scales depend on the
// side and are set in onOpen.
void GameplayRaceView::BuildIndicators() {
    const RoundInitialSpawnPointData& layout = *_setup.round->InitialSpawnPointData;
    // The indicators live in the main camera's view; their holder rides with the race camera, so an
    // edge in that view stays the screen's edge while the horses run.
    _indicatorContainer = engine::GameObject::Create("RacerDistanceInfoUIContainer", &_root->transform());
    // The visible edges around the main camera: at x 0 with a half width of 5.4 they are -5.4 and
    // 5.4. They stay fixed; the container's movement carries them along the track.
    const MinMaxComponent limits{_setup.mainCameraX - _setup.halfScreenWidth,
                                 _setup.mainCameraX + _setup.halfScreenWidth};
    // Turns half the screen from world units into travel distance. If one unit of travel covered
    // 0.5 world units, 5.4 would become 10.8.
    const float distanceLimit =
        _setup.halfScreenWidth / GameplayConfig::TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER;
    const engine::Vec2 size = layout.RacerDistanceInfoSize / kPixelsPerUnit;
    const engine::Vec2 pivot = layout.RacerDistanceInfoPivot;
    // May be empty, in which case the indicators start from a zero position in place of the
    // focused racer's.
    GameplayRacerDataPtr focused = _setup.race->GetFocusedRacerData(_setup.gameMode);
    for (const GameplayRacerDataPtr& racer : _setup.race->RacerDataList) {
        GameplayRacerDistanceInfoUI::Parts parts;
        parts.root =
            engine::GameObject::Create("GameplayRacerDistanceInfoUI", &_indicatorContainer->transform());
        parts.content = engine::GameObject::Create("Content", &parts.root->transform());
        parts.imgLabel = Sprite(&parts.content->transform(), "ImgLabel",
                                _setup.sprites("Image_Distance_Indicator"), "Race-Front", kIndicatorOrder);
        engine::SpriteRenderer* head =
            Sprite(&parts.content->transform(), "ImgHorse",
                   _setup.sprites("Horse_" + SkinOf(*racer, _setup.horses) + "_Head"), "Race-Front",
                   kIndicatorOrder + 1);
        // The racer's booster badge, over the horse's head, opening when that racer uses its booster.
        engine::GameObject* badge =
            engine::GameObject::Create("GameplayRacerBoosterInfoUI", &parts.content->transform());
        parts.badge.root = badge;
        parts.badge.imgBoosterBg =
            Sprite(&badge->transform(), "ImgBoosterBg", _setup.sprites("Image_Matchmaking_BoosterBadge"),
                   "Race-Front", kIndicatorOrder + 4);
        // The picture and frame start empty; GameplayRacerBoosterInfoUI::Show fills in a badge's
        // picture and frame from the racer's booster.
        parts.badge.imgBooster =
            Sprite(&badge->transform(), "ImgBooster", nullptr, "Race-Front", kIndicatorOrder + 5);
        parts.badge.imgBoosterFrame =
            Sprite(&badge->transform(), "ImgBoosterFrame", nullptr, "Race-Front", kIndicatorOrder + 6);
        // Five copies of the distance text: the first four are dark and shifted slightly to form
        // an outline, the fifth is the white face drawn one order above them.
        std::vector<engine::TextRenderer*> texts;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* go = engine::GameObject::Create(
                i < 4 ? "TxtDistanceBorder" : "TxtDistanceFace", &parts.content->transform());
            auto* text = go->AddComponent<engine::TextRenderer>();
            text->SetFont(engine::Font::DefaultBold());
            text->SetFontSize(kIndicatorFontSize * size.y / 0.88f);
            text->SetColor(i < 4 ? engine::Color{0.1f, 0.06f, 0.19f, 1} : engine::Color::White());
            text->size = {size.x * 0.6f, size.y};
            text->SetSortingLayerName("Race-Front");
            text->SetSortingOrder(kIndicatorOrder + 2 + (i < 4 ? 0 : 1));
            texts.push_back(text);
        }
        parts.txtDistance = texts.back();
        // The last text is the face, so the border list takes everything before it.
        parts.txtDistanceBorder.assign(texts.begin(), texts.end() - 1);
        // The plate's tip points at the edge the racer is beyond; its parts keep reading left to right.
        parts.onOpen = [=](RacerDistanceInfoState state) {
            // The racer behind gets side -1, which mirrors the plate through a negative x scale,
            // while head, badge and texts only change position. With a plate 2 wide, side 1 puts
            // the plate's centre at -1, the head at -1.56 and the text at -0.8; side -1 puts them
            // at 1, 1.56 and 0.8. The lambda works on copies, since the loop's locals are gone
            // when it runs.
            const float side = state == RacerDistanceInfoState::Back ? -1.0f : 1.0f;
            // Height of the plate's centre above the indicator's origin: 0 for a pivot y of 0.5,
            // half a plate up for a pivot y of 0.
            const float top = size.y * (0.5f - pivot.y);
            engine::SpriteRenderer* label = parts.imgLabel;
            if (label->sprite()) {
                const engine::Vec2 own = label->sprite()->size();
                label->transform().SetLocalScale({side * size.x / own.x, size.y / own.y, 1});
            }
            label->transform().SetLocalPosition({-side * size.x * 0.5f, top, 0});
            head->transform().SetLocalPosition({-side * size.x * kIndicatorHeadAt, top, 0});
            if (head->sprite()) {
                const float s = size.y * kIndicatorHeadScale / head->sprite()->size().y;
                head->transform().SetLocalScale({s, s, 1});
            }
            badge->transform().SetLocalPosition(
                {-side * size.x * kIndicatorHeadAt, top + size.y * kIndicatorBadgeAbove, 0});
            for (engine::SpriteRenderer* part :
                 {parts.badge.imgBoosterBg, parts.badge.imgBooster, parts.badge.imgBoosterFrame})
                if (part->sprite()) {
                    // All three badge parts are sized by height from the plate; the picture is
                    // kept to 0.78 of the background's height so that it sits inside the frame.
                    const float s = (part == parts.badge.imgBooster ? 0.78f : 1.0f) * size.y *
                                    kIndicatorBadgeScale / part->sprite()->size().y;
                    part->transform().SetLocalScale({s, s, 1});
                }
            const engine::Vec2 offsets[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (int i = 0; i < 5; ++i) {
                // The outline offsets are not mirrored with the side, and the face at index 4 gets
                // no offset.
                const engine::Vec2 o =
                    i < 4 ? offsets[i] * (kIndicatorBorder * size.y / 0.88f) : engine::Vec2{};
                texts[i]->transform().SetLocalPosition(
                    {-side * size.x * kIndicatorTextAt + o.x, top + o.y, 0});
            }
        };
        // The indicator keeps its racer's height, and the finish position passed along uses the
        // same y.
        const float y = racer->Position.y;
        auto ui = std::make_unique<GameplayRacerDistanceInfoUI>(
            GameplayRacerDistanceInfoUIData(racer, focused ? focused->Position : engine::Vec3{}, limits,
                                            {_controller.FinishX(), y, 0}, y, distanceLimit),
            parts, _setup.bus);
        ui->Show();
        _indicators.push_back(std::move(ui));
    }
    // The controller gets plain pointers while _indicators owns the objects. Hide must therefore
    // empty the controller's list before it clears _indicators.
    std::vector<GameplayRacerDistanceInfoUI*> raw;
    for (auto& ui : _indicators)
        raw.push_back(ui.get());
    _controller.SetDistanceIndicators(raw);
}

// Reacts only to the race getting under way: the flags play, the horses start and the running
// loops begin. Other states are ignored here.
void GameplayRaceView::OnRaceStateChanged(RaceState state) {
    if (state != RaceState::InProgress)
        return;
    if (_startingBox)
        _startingBox->PlayFlagStartInitAnimation();
    for (auto& racer : _racers)
        racer->OnRaceStarted();
    if (_setup.audio) {
        _setup.audio->Play(RaceSounds::HorseSteps);
        // Undoes the volume that GameplayRacerController::OnRacerFinished sets for the environment
        // group when the focused racer finishes.
        _setup.audio->ResetGroupVolume(RaceSounds::EnvironmentGroup);
        _setup.audio->Play(RaceSounds::BackgroundNoise);
    }
}

// The order matters: the cameras follow the horses' new positions, and the indicators and sky
// follow the cameras. Moving the cameras first would leave the view a step behind the horses.
void GameplayRaceView::OnRacerMovementsCalculated(float dt, double now) {
    for (auto& racer : _racers)
        racer->UpdateRacerPosition(dt, now);
    _controller.UpdateCameraPositions();
    // Shifts the container by the race camera's distance from the main camera. With the main
    // camera at 0 and the race camera at 12, an indicator at 5.4 stands at 17.4, the race camera's
    // right edge.
    if (_indicatorContainer)
        _indicatorContainer->transform().SetLocalPosition({ActiveCameraX() - _setup.mainCameraX, 0, 0});
    _controller.UpdateRacerDistanceUIList();
    if (_environment)
        _environment->MoveSunAndMoon(ActiveCameraX());
}

engine::Transform* GameplayRaceView::GetPlayerRacerTransform() const {
    for (const auto& racer : _racers)
        if (racer->Controller().RacerData()->RacerType == RacerType::Player)
            return racer->Transform();
    return nullptr;
}

// An empty racer list makes this do nothing, as with the tutorial calls below.
void GameplayRaceView::PlayPlayerRacerBlastTrailAnimation(float delay) {
    for (const auto& racer : _racers)
        if (racer->Controller().RacerData()->RacerType == RacerType::Player)
            racer->PlayRacerBlastTrailAnimation(delay);
}

void GameplayRaceView::OnTutorialStepStart(TutorialPartId part, const TutorialDerbyData* stepDerby) {
    for (auto& racer : _racers)
        racer->OnTutorialStepStart(part, stepDerby);
}

void GameplayRaceView::OnTutorialStepComplete(TutorialPartId part) {
    for (auto& racer : _racers)
        racer->OnTutorialStepComplete(part);
}

void GameplayRaceView::OnTutorialPartCompleted() {
    for (auto& racer : _racers)
        racer->OnTutorialPartCompleted();
}

// Takes the strip down in dependency order: first the subscriptions, so no event reaches a
// half-removed strip, then the controller's plain pointers, then the views, and the root object
// last. The setup and the parent are kept for the next build.
void GameplayRaceView::Hide() {
    _builtRace.reset();
    _subscriptions.clear();
    _controller.SetDistanceIndicators({});
    _indicators.clear();
    _racers.clear();
    _startingBox.reset();
    if (_environment)
        _environment->Hide();
    _environment.reset();
    if (_root)
        engine::GameObject::Destroy(_root.get());
    _root = nullptr;
    // The container was a child of the destroyed root. Clearing the pointer is also what makes a
    // later movement step skip it.
    _indicatorContainer = nullptr;
}

/*
 * Builds the scene objects of one racer and keeps them in step with its race data. Show creates
 * the parts from the rig, then subscribes to stamina and booster events; after that
 * UpdateRacerPosition copies the position, advances the stride phase, refreshes the fire and ends
 * in Pose, which derives the limb angles from that one phase. Tutorial callbacks change the run
 * speed and pause or resume the sound loops. Hide tears everything down and renews the lifetime
 * token, so that a glow flare begun in an earlier showing can no longer touch this one.
 */
#include "presentation/game/race/GameplayRacerView.h"

#include <cmath>

#include "data/config/tutorial/TutorialPartConfigData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZMono.h"
#include "game/mode/race/GameplayAIProcessorModule.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/game/race/RaceAudio.h"
#include "presentation/game/race/RaceTutorial.h"

namespace {

// Placement inside the racer, in the horse's own units (before the racer's scale).
constexpr engine::Vec3 kHorseAt{0, 0.72f, 0};
constexpr engine::Vec3 kShadowAt{0.02f, -0.22f, 0};
constexpr float kShadowScale = 1.05f;
constexpr engine::Vec3 kFireAt{-0.55f, -0.15f, 0};
constexpr float kFireScale = 1.1f;
constexpr float kStaminaY = -0.42f;
// Distance between the centres of neighbouring bars, before the racer's scale.
constexpr float kStaminaBarPitch = 0.2f;
constexpr float kStaminaBarScale = 0.62f;
constexpr engine::Vec3 kMarkerAt{-1.02f, -0.42f, 0};
constexpr float kMarkerScale = 0.9f;
// Strides per second at run speed 1, and how far the legs swing and the body bobs.
constexpr float kStridesPerSecond = 2.2f;
constexpr float kFrontSwing = 30;
constexpr float kBackSwing = 26;
constexpr float kBob = 0.05f;
// The far legs are in the horse's shade.
constexpr float kFarShade = 0.72f;
// The glow's colour, and how strongly it flares (its alpha at the height of the flare).
constexpr engine::Color kGlowColor{1, 0.85f, 0.2f, 1};
constexpr float kGlowPeak = 0.85f;
// Seconds the glow takes to reach its peak; it has to stay below GlowInitAnimationDuration,
// because the fade gets whatever time is left.
constexpr float kGlowRise = 0.15f;
// The booster badge rides above the horse's head.
constexpr engine::Vec3 kBadgeAt{0.55f, 1.75f, 0};
constexpr float kBadgeSize = 0.95f;
constexpr float kPi = 3.14159265f;

// The sprite may be null for a renderer whose picture is assigned later, as the glow copies do.
engine::SpriteRenderer* Sprite(engine::Transform* parent, const std::string& name,
                               const engine::SpritePtr& sprite, const char* layer, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::AssetSprites::Get(sprite));
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

}  // namespace

// The racer must not be null: its box and type are read while the members are being built. Only
// the player's racer is marked as focused for the fire, which decides who plays the flaming steps.
GameplayRacerView::GameplayRacerView(GameplayRacerDataPtr racer, const RoundInitialSpawnPointData& layout,
                                     RaceAudio* audio, RaceBusLink::Source bus, const RaceTutorial* tutorial)
    : _racer(racer),
      _layout(layout),
      _controller(racer, audio),
      _vfx({racer->StartingBoxPosition, racer->RacerType == RacerType::Player}, audio),
      _bus(std::move(bus)),
      _tutorial(tutorial) {}

// The event handlers capture this view, so they have to be gone before its members are.
GameplayRacerView::~GameplayRacerView() {
    Hide();
}

engine::Transform* GameplayRacerView::Transform() const {
    return _root ? &_root->transform() : nullptr;
}

void GameplayRacerView::Show(engine::Transform* container, const std::string& skin, const HorseRig& rig,
                             const SpriteLookup& sprites) {
    // Makes a repeated Show start from nothing instead of leaving a second set of objects and
    // handlers.
    Hide();
    const int box = _racer->StartingBoxPosition;
    // Each box gets a band of 100 sorting orders. Box 3 draws its horse from 1300 and its shadow
    // at 300, so for boxes 0 to 9 every shadow lies beneath every horse and fire.
    const int order = box * 100 + 1000;
    const char* layer = PresentationConfig::RACER_SORTING_LAYER_NAME;
    _root = engine::GameObject::Create("RacerView", container);
    const float scale = _layout.RacerScale * SkeletonScale;
    _root->transform().SetLocalScale({scale, scale, 1});
    _root->transform().SetLocalPosition(_racer->Position);

    engine::SpriteRenderer* shadow = Sprite(&_root->transform(), "ImgHorseShadow",
                                            sprites("Image_Gameplay_Racer_Shadow"), layer, box * 100);
    shadow->transform().SetLocalPosition(kShadowAt);
    shadow->transform().SetLocalScale({kShadowScale, kShadowScale, 1});

    _fire = &Sprite(&_root->transform(), "VFXFire", sprites("Image_Gameplay_Racer_Fire"), layer, order - 1)
                 ->gameObject();
    _fire->transform().SetLocalPosition(kFireAt);
    _fire->transform().SetLocalScale({kFireScale, kFireScale, 1});
    // Dark until UpdateRacerPosition finds both the effects switched on and the fire burning.
    _fire->SetActive(false);

    // The horse has its own node so that the bob lifts only its parts; shadow, fire, stamina row
    // and badge hang on the root and stay level.
    engine::GameObject* horse = engine::GameObject::Create("SkeletonRacer", &_root->transform());
    horse->transform().SetLocalPosition(kHorseAt);
    _body = &horse->transform();
    _limbs.clear();
    int k = 0;
    for (const HorseRig::Layer& l : rig.order) {
        // Each entry of the rig's order must name a part that Find knows, since the offset is read
        // without a null test.
        const HorseRig::Part* part = rig.Find(l.part);
        engine::SpriteRenderer* r =
            Sprite(&horse->transform(), l.part, sprites("Horse_" + skin + "_" + l.part), layer, order + k);
        r->transform().SetLocalPosition({part->offset.x, part->offset.y, 0});
        if (l.far)
            r->SetColor({kFarShade, kFarShade, kFarShade, 1});
        // Glow orders follow those of the horse: with 8 layers the horse takes order + 0 to 7 and
        // the glow order + 8 to 15. Up to 10 layers, the glow stays below the stamina row at order
        // + 20.
        if (_racer->RacerType == RacerType::Player) {
            // Drawn over the whole horse, in the horse's own order, and moved with its part.
            engine::SpriteRenderer* glow = Sprite(&r->transform(), "SkeletonGlowRacer", nullptr, layer,
                                                  order + static_cast<int>(rig.order.size()) + k);
            glow->SetSprite(r->sprite());
            glow->SetColor(kGlowColor.WithAlpha(0));
            glow->gameObject().SetActive(false);
            _glowParts.push_back(glow);
        }
        // The names steer the animation: a part starting with "Leg" swings, and one that is not
        // exactly "LegFront" moves as a hind leg.
        if (l.part.rfind("Leg", 0) == 0)
            _limbs.push_back({&r->transform(), l.part == "LegFront", l.far});
        else if (l.part == "Head")
            _head = &r->transform();
        else if (l.part == "Tail")
            _tail = &r->transform();
        ++k;
    }

    // The stamina row, the reached bars only, drawn from the right.
    engine::GameObject* staminaRow = engine::GameObject::Create("HorseStaminaInfoUI", &_root->transform());
    staminaRow->transform().SetLocalPosition({0, kStaminaY, 0});
    engine::SpriteRenderer* background = Sprite(&staminaRow->transform(), "ImgHideBg",
                                                sprites("Image_Stamina_Background_Hide"), layer, order + 20);
    // The bars' total pitch plus a margin of 0.14; dividing by the picture's size below stretches
    // it to this width whatever its own. Five bars, for example, would need 1.14.
    const float rowWidth = kStaminaBarPitch * HorseStaminaInfoUI::BarCount + 0.14f;
    if (background->sprite())
        background->transform().SetLocalScale(
            {rowWidth / background->sprite()->size().x, 0.36f / background->sprite()->size().y, 1});
    std::vector<HorseStaminaInfoUI::Bar> bars;
    for (int i = 0; i < HorseStaminaInfoUI::BarCount; ++i) {
        engine::GameObject* bar = engine::GameObject::Create("StaminaBar", &staminaRow->transform());
        // Reversed row: bar 0 stands at the right end.
        const float x = kStaminaBarPitch * (static_cast<float>(HorseStaminaInfoUI::BarCount - 1) * 0.5f - i);
        // With five bars, bar 0 would stand at 0.2 * 2 = 0.4 and bar 4 at -0.4, which keeps the
        // row centred.
        bar->transform().SetLocalPosition({x, 0, 0});
        bar->transform().SetLocalScale({kStaminaBarScale, kStaminaBarScale, 1});
        engine::SpriteRenderer* frame =
            Sprite(&bar->transform(), "Frame", sprites("Image_Stamina_Bar_Frame"), layer, order + 21);
        engine::SpriteRenderer* fill =
            Sprite(&bar->transform(), "Fill", sprites("Image_Stamina_Bar"), layer, order + 22);
        bars.push_back({bar, fill, frame});
    }
    // Without horse data the row shows 100 and stays there, because AddEvents then has no stamina
    // event to follow.
    const float stamina = _racer->HorseData ? _racer->HorseData->Stamina : 100.0f;
    _stamina =
        std::make_unique<HorseStaminaInfoUI>(HorseStaminaInfoUIData(stamina, HorseStaminaInfoUIType::Hide),
                                             bars, nullptr, &background->gameObject());
    _stamina->SetBackgroundVisibility(true);
    _stamina->Show();

    if (_racer->RacerType == RacerType::Player) {
        engine::SpriteRenderer* marker =
            Sprite(&_root->transform(), "ImgIndicator", sprites("Image_Racer_Marker"), layer, order + 23);
        marker->transform().SetLocalPosition(kMarkerAt);
        marker->transform().SetLocalScale({kMarkerScale, kMarkerScale, 1});
    }

    GameplayRacerBoosterInfoUI::Parts badge;
    engine::GameObject* badgeRoot =
        engine::GameObject::Create("GameplayRacerBoosterInfoUI", &_root->transform());
    badgeRoot->transform().SetLocalPosition(kBadgeAt);
    badge.root = badgeRoot;
    badge.imgBoosterBg = Sprite(&badgeRoot->transform(), "ImgBoosterBg",
                                sprites("Image_Matchmaking_BoosterBadge"), layer, order + 24);
    badge.imgBooster = Sprite(&badgeRoot->transform(), "ImgBooster", nullptr, layer, order + 25);
    badge.imgBoosterFrame = Sprite(&badgeRoot->transform(), "ImgBoosterFrame", nullptr, layer, order + 26);
    _badge = std::make_unique<GameplayRacerBoosterInfoUI>(GameplayRacerBoosterInfoUIData(_racer->BoosterData),
                                                          badge);
    // Comes before the scaling below, which skips parts without a sprite; the booster and its
    // frame were created with none.
    _badge->Show();
    // Every part of the badge is drawn the same size, whatever its picture's own.
    for (engine::SpriteRenderer* part : {badge.imgBoosterBg, badge.imgBooster, badge.imgBoosterFrame})
        if (part->sprite()) {
            // Scaled by height: for a picture 1.9 high the frame gets 0.95 / 1.9 = 0.5 and the
            // booster 0.78 times that, 0.39, so it sits inside the frame.
            const float s = (part == badge.imgBooster ? 0.78f : 1.0f) * kBadgeSize / part->sprite()->size().y;
            part->transform().SetLocalScale({s, s, 1});
        }

    // Before the race the horse stands; in the first-launch tutorial's derby it is already running,
    // frozen until a step lets the race go.
    _running = false;
    _runSpeed = 0;
    // Running is set although the speed is zero, so that Pose shows a stride held still and not a
    // standing horse.
    if (_tutorial && !_tutorial->IsCorePartComplete()) {
        _running = true;
        StopSkeletonRunAnimation();
    }
    // Subscribed last, once the stamina row and badge that the handlers update exist.
    AddEvents();
    Pose();
}

void GameplayRacerView::AddEvents() {
    // Keeps a repeated call from subscribing the same handlers twice.
    RemoveEvents();
    if (GameplayHorseData* horse = _racer->HorseData.get()) {
        _subscriptions.push_back(
            horse->StaminaUpdatedEvent.Subscribe([this](GameplayHorseData* h, const framework::ZEventArgs&) {
                if (_stamina)
                    _stamina->UpdateStamina(h->Stamina);
            }));
        _subscriptions.push_back(horse->HorseStatusUpdatedEvent.Subscribe(
            [this](GameplayHorseData*, const framework::ZEventArgs&) {
                if (_stamina)
                    _stamina->HorseStatusUpdated();
            }));
    }
    // Booster events of the player carry no racer id here: every view hears them, and
    // OnBoosterUsed filters by racer type.
    _bus.Register<BoosterBlastGameplayActionEvent>(
        [this](const BoosterBlastGameplayActionEvent&) { OnBoosterUsed(true, {}); });
    _bus.Register<BoosterColorChangeGameplayActionEvent>(
        [this](const BoosterColorChangeGameplayActionEvent&) { OnBoosterUsed(true, {}); });
    _bus.Register<AIBoosterUseGameplayActionEvent>([this](const AIBoosterUseGameplayActionEvent& e) {
        if (e.AIRacerData)
            OnBoosterUsed(false, e.AIRacerData->Id);
    });
}

void GameplayRacerView::RemoveEvents() {
    _subscriptions.clear();
    _bus.UnregisterAll();
}

void GameplayRacerView::OnBoosterUsed(bool byPlayer, const std::string& aiRacerId) {
    if (!_badge)
        return;
    // The cast to the computer racer's class is reached only after its type has been checked.
    if (byPlayer ? _racer->RacerType == RacerType::Player
                 : _racer->RacerType == RacerType::AI &&
                       static_cast<const GameplayAIRacerData&>(*_racer).Id == aiRacerId)
        _badge->PlayBoosterUsedAnimation();
}

void GameplayRacerView::Hide() {
    RemoveEvents();
    // Replacing the token expires the weak copies held by a running flare, whose callbacks then do
    // nothing.
    _alive = std::make_shared<bool>(true);
    _badge.reset();
    _glowParts.clear();
    _glowAlpha = 0;
    _effectsOn = false;
    if (_root)
        engine::GameObject::Destroy(_root.get());
    // The raw pointers cleared from here on refer to objects under the destroyed root, so none may
    // outlive it.
    _root = nullptr;
    _fire = nullptr;
    _body = _head = _tail = nullptr;
    _limbs.clear();
    _stamina.reset();
}

void GameplayRacerView::OnRaceStarted() {
    _running = true;
    RefreshSkeletonRunAnimationTimeScale();
    SwitchEffectsOn();
}

void GameplayRacerView::SwitchEffectsOn() {
    // Only a permission to draw: the fire still appears only while it burns.
    _effectsOn = true;
}

void GameplayRacerView::RefreshSkeletonRunAnimationTimeScale() {
    // Without a tutorial the race counts as not held.
    _runSpeed = _controller.RunSpeed(_tutorial && _tutorial->HoldsRace());
}

void GameplayRacerView::UpdateRacerPosition(float dt, double now) {
    if (_root)
        _root->transform().SetLocalPosition(_racer->Position);
    if (_running) {
        // The speed is taken afresh on each call, so a horse stays frozen because HoldsRace keeps
        // answering true, not because of a zero stored earlier.
        RefreshSkeletonRunAnimationTimeScale();
        // Adding up small steps lets the speed change without a jump in the legs. At speed 1, 0.1
        // s adds 0.22 of a stride, about 1.38 radians.
        _phase += dt * _runSpeed * kStridesPerSecond * 2 * kPi;
    }
    // Refreshed even while the effects are off, so the burning state is already right when they
    // are switched on.
    _vfx.RefreshVFX(_racer->DidFinish, _controller.BlastSpeed(), now);
    if (_fire)
        _fire->SetActive(_effectsOn && _vfx.IsFireBurning());
    Pose();
}

// [SECTION] The player's glow ---------------------------------------------------------------------------

bool GameplayRacerView::IsGlowing() const {
    // The first copy can speak for all, since they are switched on and off together; racers other
    // than the player have none.
    return !_glowParts.empty() && _glowParts.front()->gameObject().activeSelf();
}

void GameplayRacerView::SetGlowAlpha(float alpha) {
    _glowAlpha = alpha;
    for (engine::SpriteRenderer* glow : _glowParts)
        glow->SetColor(kGlowColor.WithAlpha(alpha));
}

void GameplayRacerView::PlayRacerBlastTrailAnimation() {
    if (_glowParts.empty() || !_root)
        return;
    ++_glowPlays;
    // The glow copies ride on the horse's own parts, so they run in step with its legs.
    for (engine::SpriteRenderer* glow : _glowParts)
        glow->gameObject().SetActive(true);
    // Stops a flare that is still running, so that two never set the alpha against each other.
    engine::Tweens::Kill(_root.get());
    SetGlowAlpha(0);
    // The callbacks test this before using the view, which may have been hidden or destroyed in
    // the meantime.
    std::weak_ptr<bool> alive = _alive;
    auto set = [this, alive](float a) {
        if (!alive.expired())
            SetGlowAlpha(a);
    };
    engine::Sequence flare = engine::Sequence::Create();
    // Alpha climbs from 0 to 0.85 in 0.15 s, then falls back to 0 over the rest of the duration.
    flare.Insert(0, engine::Tweens::Value(0.0f, kGlowPeak, kGlowRise, set).SetEase(engine::Ease::OutQuad));
    flare.Insert(kGlowRise, engine::Tweens::Value(kGlowPeak, 0.0f, GlowInitAnimationDuration - kGlowRise, set)
                                .SetEase(engine::Ease::InQuad));
    flare.InsertCallback(GlowInitAnimationDuration, [this, alive] {
        if (!alive.expired())
            OnRacerGlowInitAnimationCompleted();
    });
    // Ties the flare to the root, the key by which the next play kills it.
    flare.SetTarget(_root.get());
}

void GameplayRacerView::PlayRacerBlastTrailAnimation(float delay) {
    framework::ZMono::Call([this] { PlayRacerBlastTrailAnimation(); }, delay, engine::LifetimeToken(_alive));
}

void GameplayRacerView::OnRacerGlowInitAnimationCompleted() {
    // Leaves the copies transparent as well as inactive, so the next flare does not start with a
    // flash.
    SetGlowAlpha(0);
    for (engine::SpriteRenderer* glow : _glowParts)
        glow->gameObject().SetActive(false);
}

// [SECTION] The first-launch tutorial ---------------------------------------------------------------------

void GameplayRacerView::OnTutorialStepStart(TutorialPartId part, const TutorialDerbyData* stepDerby) {
    // Other tutorial parts, and steps without derby data, do not decide about the race; the speed
    // is only read again.
    if (part != TutorialPartId::Core || !stepDerby) {
        RefreshSkeletonRunAnimationTimeScale();
        return;
    }
    if (stepDerby->IsRaceActive) {
        RefreshSkeletonRunAnimationTimeScale();
        SwitchEffectsOn();
    } else {
        StopSkeletonRunAnimation();
    }
    // Asks the tutorial for its current step, not the derby data passed in; OnTutorialStepComplete
    // uses the same source to resume.
    if (_tutorial && _tutorial->CurrentStepRaceActive() == false)
        _controller.PauseRaceLoops();
}

void GameplayRacerView::OnTutorialStepComplete(TutorialPartId part) {
    if (part == TutorialPartId::Core && _tutorial && _tutorial->CurrentStepRaceActive() == true)
        _controller.ResumeRaceLoops();
}

void GameplayRacerView::OnTutorialPartCompleted() {
    // The finished part may have been holding the race, so the speed is read again at once.
    RefreshSkeletonRunAnimationTimeScale();
}

void GameplayRacerView::Pose() {
    if (!_body)
        return;
    // Standing, the legs hang straight; running, near and far legs swing against each other.
    const float run = _running ? 1.0f : 0.0f;
    for (const Limb& limb : _limbs) {
        // Far legs run half a stride from near ones and hind legs a quarter from front ones. At
        // phase 0 the near front leg hangs at 0 while the near hind leg is at its full 26 and the
        // far one at -26.
        const float phase = _phase + (limb.far ? kPi : 0) + (limb.front ? 0 : kPi * 0.5f);
        const float swing = (limb.front ? kFrontSwing : kBackSwing) * std::sin(phase) * run;
        limb.transform->SetLocalEulerAngles({0, 0, swing});
    }
    // The absolute sine gives two bobs per stride and never dips below rest height: y runs from
    // 0.72 to 0.77.
    _body->SetLocalPosition({kHorseAt.x, kHorseAt.y + kBob * std::fabs(std::sin(_phase)) * run, 0});
    if (_head)
        _head->SetLocalEulerAngles({0, 0, 4 * std::sin(_phase) * run});
    // The tail sways at half the stride's pace around a lean of -6, so it moves between -16 and 4.
    if (_tail)
        _tail->SetLocalEulerAngles({0, 0, 10 * std::sin(_phase * 0.5f) * run - 6 * run});
}

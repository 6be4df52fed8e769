#include "presentation/game/race/GameplayRacerView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "managers/presentation/PresentationConfig.h"

namespace {

// Placement inside the racer, in the horse's own units (before the racer's scale).
constexpr engine::Vec3 kHorseAt{0, 0.72f, 0};
constexpr engine::Vec3 kShadowAt{0.02f, -0.22f, 0};
constexpr float kShadowScale = 1.05f;
constexpr engine::Vec3 kFireAt{-0.55f, -0.15f, 0};
constexpr float kFireScale = 1.1f;
constexpr float kStaminaY = -0.42f;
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
constexpr float kPi = 3.14159265f;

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

GameplayRacerView::GameplayRacerView(GameplayRacerDataPtr racer, const RoundInitialSpawnPointData& layout,
                                     RaceAudio* audio)
    : _racer(racer),
      _layout(layout),
      _controller(racer, audio),
      _vfx({racer->StartingBoxPosition, racer->RacerType == RacerType::Player}, audio) {}

GameplayRacerView::~GameplayRacerView() {
    Hide();
}

engine::Transform* GameplayRacerView::Transform() const {
    return _root ? &_root->transform() : nullptr;
}

void GameplayRacerView::Show(engine::Transform* container, const std::string& skin, const HorseRig& rig,
                             const SpriteLookup& sprites) {
    Hide();
    const int box = _racer->StartingBoxPosition;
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
    _fire->SetActive(false);

    engine::GameObject* horse = engine::GameObject::Create("SkeletonRacer", &_root->transform());
    horse->transform().SetLocalPosition(kHorseAt);
    _body = &horse->transform();
    _limbs.clear();
    int k = 0;
    for (const HorseRig::Layer& l : rig.order) {
        const HorseRig::Part* part = rig.Find(l.part);
        engine::SpriteRenderer* r =
            Sprite(&horse->transform(), l.part, sprites("Horse_" + skin + "_" + l.part), layer, order + k++);
        r->transform().SetLocalPosition({part->offset.x, part->offset.y, 0});
        if (l.far)
            r->SetColor({kFarShade, kFarShade, kFarShade, 1});
        if (l.part.rfind("Leg", 0) == 0)
            _limbs.push_back({&r->transform(), l.part == "LegFront", l.far});
        else if (l.part == "Head")
            _head = &r->transform();
        else if (l.part == "Tail")
            _tail = &r->transform();
    }

    // The stamina row, the reached bars only, drawn from the right.
    engine::GameObject* staminaRow = engine::GameObject::Create("HorseStaminaInfoUI", &_root->transform());
    staminaRow->transform().SetLocalPosition({0, kStaminaY, 0});
    engine::SpriteRenderer* background = Sprite(&staminaRow->transform(), "ImgHideBg",
                                                sprites("Image_Stamina_Background_Hide"), layer, order + 20);
    const float rowWidth = kStaminaBarPitch * HorseStaminaInfoUI::BarCount + 0.14f;
    if (background->sprite())
        background->transform().SetLocalScale(
            {rowWidth / background->sprite()->size().x, 0.36f / background->sprite()->size().y, 1});
    std::vector<HorseStaminaInfoUI::Bar> bars;
    for (int i = 0; i < HorseStaminaInfoUI::BarCount; ++i) {
        engine::GameObject* bar = engine::GameObject::Create("StaminaBar", &staminaRow->transform());
        // Reversed row: bar 0 stands at the right end.
        const float x = kStaminaBarPitch * (static_cast<float>(HorseStaminaInfoUI::BarCount - 1) * 0.5f - i);
        bar->transform().SetLocalPosition({x, 0, 0});
        bar->transform().SetLocalScale({kStaminaBarScale, kStaminaBarScale, 1});
        engine::SpriteRenderer* frame =
            Sprite(&bar->transform(), "Frame", sprites("Image_Stamina_Bar_Frame"), layer, order + 21);
        engine::SpriteRenderer* fill =
            Sprite(&bar->transform(), "Fill", sprites("Image_Stamina_Bar"), layer, order + 22);
        bars.push_back({bar, fill, frame});
    }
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
    Pose();
}

void GameplayRacerView::Hide() {
    if (_root)
        engine::GameObject::Destroy(_root);
    _root = nullptr;
    _fire = nullptr;
    _body = _head = _tail = nullptr;
    _limbs.clear();
    _stamina.reset();
}

void GameplayRacerView::OnRaceStarted() {
    _running = true;
    _runSpeed = _controller.RunSpeed(false);
}

void GameplayRacerView::UpdateRacerPosition(float dt, double now, bool raceHeld) {
    if (_root)
        _root->transform().SetLocalPosition(_racer->Position);
    if (_running) {
        _runSpeed = _controller.RunSpeed(raceHeld);
        _phase += dt * _runSpeed * kStridesPerSecond * 2 * kPi;
    }
    const float blastSpeed =
        _racer->LastElapsedDuration > 0 ? _racer->LastMovedBlastDistance / _racer->LastElapsedDuration : 0.0f;
    _vfx.RefreshVFX(_racer->DidFinish, blastSpeed, now);
    if (_fire)
        _fire->SetActive(_running && _vfx.IsFireBurning());
    if (_stamina && _racer->HorseData) {
        _stamina->UpdateStamina(_racer->HorseData->Stamina);
        _stamina->HorseStatusUpdated();
    }
    Pose();
}

void GameplayRacerView::Pose() {
    if (!_body)
        return;
    // Standing, the legs hang straight; running, near and far legs swing against each other.
    const float run = _running ? 1.0f : 0.0f;
    for (const Limb& limb : _limbs) {
        const float phase = _phase + (limb.far ? kPi : 0) + (limb.front ? 0 : kPi * 0.5f);
        const float swing = (limb.front ? kFrontSwing : kBackSwing) * std::sin(phase) * run;
        limb.transform->SetLocalEulerAngles({0, 0, swing});
    }
    _body->SetLocalPosition({kHorseAt.x, kHorseAt.y + kBob * std::fabs(std::sin(_phase)) * run, 0});
    if (_head)
        _head->SetLocalEulerAngles({0, 0, 4 * std::sin(_phase) * run});
    if (_tail)
        _tail->SetLocalEulerAngles({0, 0, 10 * std::sin(_phase * 0.5f) * run - 6 * run});
}

/*
 * Sets up and plays one timed lightning strike between two points. Showing it lays out the bolt's
 * line but keeps it disabled, moves the renderers to the overlay sorting layer and parks the
 * switched-off spark and flash at the two ends. Playing runs a single sequence that moves the
 * spark, lights the bolt and finally hides and destroys the object. Show has to come before play,
 * because play relies on the places and line points set there.
 */
#include "presentation/board/boosters/GameplayBoosterDiceKingScrewVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/effects/special/BoardSpecialTileThunderBlastScrewVFXUI.h"

namespace {
using Anim = GameplayAnimationConfig;
constexpr const char* kScrollSpeed = "_ScrollSpeed";
// How quickly the bolt wanders sideways: drawn anew for every strike.
constexpr float kRoughnessMin = 0.08f;
constexpr float kRoughnessMax = 0.13f;
}  // namespace

void GameplayBoosterDiceKingScrewVFXUI::OnShow() {
    InitMaterial();
    InitLineRenderer();
    InitVFX();
    InitContainer();
}

void GameplayBoosterDiceKingScrewVFXUI::InitMaterial() {
    // Starting from an empty block with speed 0 keeps the bolt's texture still until the spark
    // arrives and a speed is drawn.
    _lineRenderPropertyBlock = engine::MaterialPropertyBlock{};
    _lineRenderPropertyBlock.SetInt(kScrollSpeed, 0);
    if (_parts.lineRenderer)
        _parts.lineRenderer->SetPropertyBlock(_lineRenderPropertyBlock);
}

void GameplayBoosterDiceKingScrewVFXUI::InitLineRenderer() {
    if (!_parts.lineRenderer)
        return;
    // The points are set now, but the line stays disabled until the spark arrives; without data
    // both ends fall back to the origin.
    _parts.lineRenderer->SetEnabled(false);
    const engine::Vec3 start = Data() ? Data()->StartPosition : engine::Vec3{};
    const engine::Vec3 end = Data() ? Data()->EndPosition : engine::Vec3{};
    // The same jagged line a thunder tile's bolt follows.
    _parts.lineRenderer->SetPositions(presentation::BoardSpecialTileThunderBlastScrewVFXUI::BoltPoints(
        start, end, engine::Random::Range(kRoughnessMin, kRoughnessMax), _segmentsCount));
}

void GameplayBoosterDiceKingScrewVFXUI::InitVFX() {
    // The cast gives the braced list a single element type, which the loop needs to deduce it.
    for (engine::Renderer* renderer :
         {static_cast<engine::Renderer*>(_parts.lineRenderer), _parts.softTrailVFX,
          _parts.thunderParticlesVFX, _parts.starVFX, _parts.electricVFX})
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterDiceKingScrewVFXUI::InitContainer() {
    for (engine::GameObject* go : {_parts.goHitVFX, _parts.goTrailVFX, _parts.goScrewVFX})
        if (go)
            go->SetActive(false);
    if (!Data())
        return;
    if (_parts.goTrailVFX)
        _parts.goTrailVFX->transform().SetPosition(Data()->StartPosition);
    if (_parts.goHitVFX)
        _parts.goHitVFX->transform().SetPosition(Data()->EndPosition);
}

void GameplayBoosterDiceKingScrewVFXUI::PlayScrewVFX() {
    if (!Data())
        return;
    const float delay = Data()->Delay;
    const float travel = Anim::BOOSTER_SEQUENCE_DICEKING_ANIMATION_SCREWTRAILVFX_DURATION;
    engine::Sequence sequence = engine::Sequence::Create();
    if (_parts.goTrailVFX)
        sequence.Insert(delay,
                        engine::Tweens::Move(_parts.goTrailVFX->transform(), Data()->EndPosition, travel));
    sequence.InsertCallback(delay, [this] {
        for (engine::GameObject* go : {_parts.goScrewVFX, _parts.goTrailVFX})
            if (go)
                go->SetActive(true);
    });
    // The spark's arrival. With a delay of 0.2 and a travel of 0.3, the spark sets off at 0.2 and
    // the flash and bolt come on at 0.5.
    sequence.InsertCallback(delay + travel, [this] {
        if (_parts.goHitVFX)
            _parts.goHitVFX->SetActive(true);
        // The integer range leaves out its upper end, so the + 1 lets ScrollSpeedMax itself be
        // drawn.
        _lineRenderPropertyBlock.SetInt(kScrollSpeed,
                                        engine::Random::Range(ScrollSpeedMin, ScrollSpeedMax + 1));
        if (_parts.lineRenderer) {
            _parts.lineRenderer->SetPropertyBlock(_lineRenderPropertyBlock);
            _parts.lineRenderer->SetEnabled(true);
        }
    });
    // Duration counts from the end of the delay and includes the spark's run, so the bolt stays
    // lit for Duration minus travel.
    sequence.InsertCallback(delay + Data()->Duration, [this] {
        Hide();
        engine::GameObject::Destroy(&gameObject());
    });
    sequence.SetTarget(this);
}

/*
 * Draws the glowing trail from a blasted tile to the horse and reports its landing. OnShow resets
 * the pooled parts, works out a drift point and a target, and starts a sequence that moves the
 * head beside a follow tween that shifts the container holding it. The end of the follow tween
 * calls Arrive, which runs the callback and then hides the object; OnHide stops the tweens and
 * drops the callback. The trail's position, data and callback must therefore be in place before
 * the show.
 */
#include "presentation/board/effects/BoardTileTrailVFXUI.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/effects/BoardFxSprites.h"
#include "presentation/game/GameSceneCameraController.h"

namespace {
using Anim = GameplayAnimationConfig;
using engine::Ease;
using engine::Tweens;
// The steps of the show are fractions of D, counted from the delay: drift 0 to 0.4, curve 0.4 to
// 0.9, follow 0.5 to 1 plus kTrailTime.
constexpr float D = Anim::BOARD_TILE_TRAIL_VFX_DURATION;
const std::string kOverlay = PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME;

// One source shared by all trails; the function-local static is built on first use, so it can be
// set at any time.
std::function<float()>& CameraXSource() {
    static std::function<float()> source;
    return source;
}
// The x of the race camera that films now: the player's camera when it is on, else the spectator's.
float CameraX() {
    if (CameraXSource())
        return CameraXSource()();
    GameSceneCameraController* cameras = GameSceneCameraController::Instance();
    if (!cameras)
        return 0.0f;
    engine::Camera* camera =
        cameras->IsPlayerCameraActive() ? cameras->PlayerCamera() : cameras->SpectatorCamera();
    return camera ? camera->transform().position().x : 0.0f;
}
}  // namespace

void BoardTileTrailVFXUI::SetCameraXSource(std::function<float()> source) {
    CameraXSource() = std::move(source);
}

engine::GameObject* BoardTileTrailVFXUI::BuildTemplate(BoardTileColorType color) {
    engine::GameObject* root = engine::GameObject::Create(TemplateName);
    // The container sits between root and head so that Follow() can shift the whole flight while
    // the head runs its own path inside it.
    engine::GameObject* container = engine::GameObject::Create("VfxTrailContainer", &root->transform());
    engine::GameObject* head = engine::GameObject::Create("GlowTrail", &container->transform());
    Parts parts;
    parts.vfxTrailContainer = &container->transform();
    auto* trail = head->AddComponent<engine::TrailRenderer>();
    trail->time = kTrailTime;
    trail->minVertexDistance = 0.05f;
    // Times the 0.6 multiplier, the width runs from 0.6 down to 0.06 along the trail.
    trail->widthCurve = engine::WidthCurve::Linear(1.0f, 0.1f);
    trail->widthMultiplier = 0.6f;
    const engine::Color tint = BoardFxSprites::Tint(color);
    trail->colorGradient.SetKeys({{tint, 0}, {tint, 1}}, {{0.95f, 0}, {0.0f, 1}});
    trail->SetSortingLayerName(kOverlay);
    trail->SetSortingOrder(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_ORDER);
    trail->SetAdditive(true);
    parts.glowTrail = trail;
    const int order = PresentationConfig::GAMEPLAY_OVERLAY_SORTING_ORDER;
    parts.softTrail =
        BoardFxSprites::Add(&head->transform(), "SoftTrail", BoardFxSprites::SoftGlow, kOverlay, order + 1);
    parts.trailParticles = BoardFxSprites::Add(&head->transform(), "TrailParticles", BoardFxSprites::Sparkle,
                                               kOverlay, order + 2);
    parts.glow =
        BoardFxSprites::Add(&head->transform(), "Glow", BoardFxSprites::TrailHead, kOverlay, order + 3);
    parts.trailGlow =
        BoardFxSprites::Add(&head->transform(), "TrailGlow", BoardFxSprites::HardGlow, kOverlay, order);
    parts.softTrail->SetColor(BoardFxSprites::Tint(color, 0.7f));
    parts.softTrail->transform().SetLocalScale({0.95f, 0.95f, 1});
    parts.trailParticles->SetColor(BoardFxSprites::White(0.9f));
    parts.trailParticles->transform().SetLocalScale({0.3f, 0.3f, 1});
    parts.glow->SetColor(BoardFxSprites::White());
    parts.glow->transform().SetLocalScale({0.6f, 0.6f, 1});
    parts.trailGlow->SetColor(BoardFxSprites::Tint(color, 0.9f));
    parts.trailGlow->transform().SetLocalScale({0.7f, 0.7f, 1});
    root->AddComponent<BoardTileTrailVFXUI>()->SetParts(parts);
    root->SetActive(false);
    return root;
}

void BoardTileTrailVFXUI::Init() {
    _arrived = false;
    if (_parts.glowTrail) {
        // A pooled trail may still hold the points of its last flight. Emission stays off until
        // the drift is over, so the drift itself leaves no streak.
        _parts.glowTrail->emitting = false;
        _parts.glowTrail->Clear();
        _parts.glowTrail->transform().SetLocalPosition({0, 0, 0});
    }
    if (_parts.vfxTrailContainer)
        _parts.vfxTrailContainer->SetLocalPosition({0, 0, 0});
    // The drift glow lives through the drift and the trail's own time.
    _trailGlowLifetime = 0.4f * D + kTrailTime;
    for (engine::Renderer* r : std::vector<engine::Renderer*>{_parts.glow, _parts.trailParticles,
                                                              _parts.softTrail, _parts.glowTrail})
        if (r)
            r->SetSortingLayerName(kOverlay);
    if (_parts.trailGlow) {
        _parts.trailGlow->SetSortingLayerName(kOverlay);
        // The last show faded this glow to 0, so each show must bring it back.
        _parts.trailGlow->SetAlpha(0.9f);
    }
}

engine::Vec3 BoardTileTrailVFXUI::TargetWorld() const {
    engine::Transform* target = Data() ? Data()->TargetTransform.get() : nullptr;
    if (!target)
        return kFallbackTarget;
    // With the horse at x 12 and the camera at x 10 the trail aims at x 2. The fallback is
    // returned without this correction, so Follow() measures no movement for it.
    const engine::Vec3 at = target->position();
    return {at.x - CameraX(), at.y, at.z};
}

void BoardTileTrailVFXUI::OnShow() {
    Init();
    const float delay = Data() ? Data()->Delay : 0.0f;
    engine::Transform* head = _parts.glowTrail ? &_parts.glowTrail->transform() : nullptr;
    engine::Transform* container = _parts.vfxTrailContainer;
    if (!head || !container) {
        // Nothing to draw; the arrival still comes when the trail would have landed.
        engine::Sequence::Create().SetTarget(this).InsertCallback(delay + D + kTrailTime,
                                                                  [this] { Arrive(); });
        return;
    }
    // The points: a drift point a little off the head, and the horse where it is seen.
    const engine::Vec2 jitter = BoardFxSprites::Random().InsideUnitCircle();
    const engine::Vec3 glowAt = _parts.glow ? _parts.glow->transform().position() : head->position();
    const engine::Vec3 driftWorld{glowAt.x + jitter.x, glowAt.y + jitter.y, glowAt.z};
    const engine::Vec3 targetWorld = TargetWorld();
    // Both points are stored in this object's local space. Init() has just put the container at
    // local zero, so the same numbers hold for the head inside it, which the local path below
    // relies on.
    _driftPoint = transform().InverseTransformPoint(driftWorld);
    _targetPoint = transform().InverseTransformPoint(targetWorld);
    _rememberedContainerPosition = container->position();
    _rememberedTargetX = targetWorld.x;

    // The curve leaves the drift point upright and meets the horse upright.
    const engine::Vec3 P = _driftPoint;
    const engine::Vec3 T = _targetPoint;
    // The control points lie straight above the start and straight below the end by 0.44 of the
    // height between them. From y 0 to y 5, d is 2.2, so they sit at y 2.2 and y 2.8; for a target
    // below the start d turns negative.
    const float d = 0.44f * (T.y - P.y);
    engine::PathOptions path;
    path.type = engine::PathType::CubicBezier;
    path.mode = engine::PathMode::SideScroll2D;
    path.resolution = 10;
    path.local = true;

    engine::Sequence sequence = engine::Sequence::Create();
    sequence.SetTarget(this);
    sequence.Insert(delay, Tweens::Move(*head, driftWorld, 0.4f * D).SetEase(Ease::InBack).OnComplete([this] {
        if (_parts.glowTrail) {
            _parts.glowTrail->Clear();
            _parts.glowTrail->emitting = true;
        }
        _trailGlowLifetime = 0;
    }));
    sequence.Insert(0.4f * D + delay,
                    Tweens::Path(*head, {T, {P.x, P.y + d, T.z}, {T.x, T.y - d, T.z}}, 0.5f * D, path)
                        .SetEase(Ease::InBack, 0.1f * D));
    // The drift glow fades as the head sets off.
    if (_parts.trailGlow)
        sequence.Insert(delay + 0.3f * D, Tweens::Fade(*_parts.trailGlow, 0.0f, 0.1f * D + kTrailTime));
    // The follow: the drawn trail shifts along x by as much as the horse has moved on screen.
    engine::Tween follow = Tweens::Value(0, 1, 0.5f * D + kTrailTime, [](int) {})
                               .SetEase(Ease::Linear)
                               .SetDelay(0.5f * D + delay)
                               .SetTarget(this)
                               .OnUpdate([this] { Follow(); })
                               .OnComplete([this] { Arrive(); });
    (void)follow;
}

void BoardTileTrailVFXUI::Follow() {
    if (!_parts.vfxTrailContainer)
        return;
    // The shift is worked out from the remembered start each time, not added to the last one, so
    // it does not build up over the frames. If the target was at x 3 and is now at 2.5, the
    // container stands 0.5 to the right of where it began.
    const float moved = std::fabs(_rememberedTargetX - TargetWorld().x);
    const engine::Vec3 own = transform().position();
    _parts.vfxTrailContainer->SetPosition({_rememberedContainerPosition.x + moved, own.y, own.z});
}

void BoardTileTrailVFXUI::Arrive() {
    if (_arrived)
        return;
    // Set before the callback runs, so that a second call from inside it does nothing.
    _arrived = true;
    // Taken first: the hide below hands the trail back to its pool.
    std::function<void()> onReached = std::move(_onReached);
    // A moved-from function may still hold something, so it is emptied by hand. The callback
    // serves one show only and must be set again for the next.
    _onReached = nullptr;
    if (onReached)
        onReached();
    Hide();
}

void BoardTileTrailVFXUI::OnHide() {
    // The tweens stop before the head is put back, or a later tick could move it away again. The
    // sequence and the follow tween carry this object as their target; the head's own are killed
    // through its transform.
    engine::Tweens::Kill(this);
    if (_parts.glowTrail) {
        engine::Tweens::Kill(&_parts.glowTrail->transform());
        _parts.glowTrail->transform().SetLocalPosition({0, 0, 0});
        _parts.glowTrail->Clear();
    }
    // A trail hidden before it arrived belongs to a screen being torn down: nobody waits for it any more.
    _onReached = nullptr;
}

/*
 * Shows one board tile and plays its animations. OnShow and OnRefresh bring scale, rotation,
 * picture and idle loops in line with the tile record, and OnHide stops the tweens before the view
 * is used again. Motion is split over nested transforms: the root falls, swaps, shakes and
 * shrinks, the content below it carries the idle loops, and the level below that bounces in swaps,
 * so these do not overwrite each other. Root animations are filed under the root transform, which
 * lets a later one complete them first. Blast, merge, whirlpool and recolour end in events.
 */
#include "presentation/board/tiles/BoardTileView.h"

#include <algorithm>
#include <utility>

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZMono.h"
#include "game/rules/input/BoardTileView.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/BoardHelper.h"
#include "services/ServiceContainer.h"
#include "services/assets/GroupAssetSource.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"
#include "services/audio/AudioService.h"

namespace presentation {

namespace {

using Anim = GameplayAnimationConfig;
using engine::Ease;
using engine::Tweens;

// ---- The template's layout
constexpr const char* kContentName = "Content";
constexpr const char* kContentDefaultName = "ContentDefault";
constexpr const char* kTileName = "Tile";
// The sprite the template shows before it is given a tile (and by which a board measures a tile).
constexpr const char* kTemplateSprite = "Image_BoardTile_Default_Red_Medium";

// ---- Placing and falling
// Tiles that come in from above start this far over their place.
constexpr float kSpawnHeight = 20.0f;
// A fall from this far or further squashes a tile the most.
constexpr float kFullSquashDistance = 10.0f;
constexpr float kFallSquashX = 0.15f;
constexpr float kFallStretchY = 0.2f;
// The bounce on landing: up by this (plus more for a long fall), then back, in the settle time.
constexpr float kSettleLift = 0.05f;
// Added in proportion to the fall's distance, so the lift runs from 0.05 up to 0.2.
constexpr float kSettleLiftPerSquash = 0.15f;
constexpr float kLandingScaleDuration = 0.05f;

// ---- Blasting
constexpr float kMatchPopScale = 1.35f;
// The match animation leaves the tile at this size; InitScale is what brings it back to its own.
constexpr float kMatchRestScale = 1.2f;
// The pop takes this share of the match time, and the return to the rest scale takes what is left.
constexpr float kMatchPopShare = 0.7f;
constexpr float kShakeScaleMin = 0.6f;
constexpr float kShakeScaleMax = 1.2f;
constexpr float kShakeAngle = 45.0f;
constexpr float kMergeScale = 0.5f;
constexpr float kConvertSquash = 0.8f;
constexpr float kConvertSwell = 1.3f;
constexpr float kWhirlpoolSwell = 1.05f;
constexpr float kWhirlpoolTurn = 720.0f;

// ---- Idle loops of special tiles
constexpr float kIdleRockAngle = 2.5f;

// One lookup shared by all tile views. As a local static it is built on first use, so it does not
// depend on the order in which globals are set up.
BoardTileView::SpriteLookup& Lookup() {
    static BoardTileView::SpriteLookup lookup;
    return lookup;
}

// A lookup that has been set replaces the asset group altogether: when it finds nothing, the group
// is not tried. Callers must expect null.
engine::SpritePtr FindSprite(const std::string& name) {
    if (name.empty())
        return nullptr;
    return Lookup() ? Lookup()(name) : app::GroupAssetSource::GetSprite(name, app::MainKey::Game);
}

engine::Vec3 OnBoard(engine::Vec2 p) {
    return {p.x, p.y, 0};
}

void PlaySfx(const char* name) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Audio())
        services->Audio()->PlayAudioClip(name, false);
}

}  // namespace

// Passing an empty lookup brings back the asset group as the source.
void BoardTileView::SetSpriteLookup(SpriteLookup lookup) {
    Lookup() = std::move(lookup);
}

void BoardTileView::SetParts(engine::Transform* content, engine::Transform* contentDefaultBoardTile,
                             engine::SpriteRenderer* tile, ::BoardTileView* inputFace) {
    _content = content;
    _contentDefaultBoardTile = contentDefaultBoardTile;
    _srTile = tile;
    _inputFace = inputFace;
}

// Without a record the tile counts as scale 1, so the animations that use this still have a size
// to work from.
engine::Vec3 BoardTileView::StoredScale() const {
    const ::BoardTileData* tile = Data();
    return tile ? tile->Scale : engine::Vec3{1, 1, 1};
}

// [SECTION] Show, refresh, hide ---------------------------------------------------------------------------

void BoardTileView::OnShow() {
    // Made before the rest because RefreshState may play the selected bounce through it.
    // RefreshState comes last: for a Verified tile it ends the idle loops, which must already have
    // been started by then.
    _tweenController = std::make_unique<BoardTileTweenController>();
    if (_inputFace)
        _inputFace->Data = Data();
    if (_srTile) {
        // A swap cut short (its tile blasted or hidden halfway) leaves the picture off its base order.
        _srTile->SetSortingOrder(PresentationConfig::GAME_BOARD_TILE_SORTING_ORDER);
        _srTile->SetSortingLayerName(PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME);
    }
    InitScale();
    InitRotation();
    InitImage();
    InitSpecialTilesSequences();
    RefreshState();
}

// Leaves RefreshState out, so a refresh neither replays the selected bounce nor reports a
// verification again.
void BoardTileView::OnRefresh() {
    InitSpecialTilesSequences();
    InitScale();
    InitRotation();
    InitImage();
}

void BoardTileView::OnHide() {
    // Passes false because the view is leaving the board and its loops need no final pose. The
    // kills by target below catch tweens that no member holds, such as a fall or a swap, which
    // would otherwise go on moving the view for its next tile.
    StopIdleBounceSequence(false);
    StopIdleRotationSequence(false);
    _blastSequence.Kill();
    Tweens::Kill(&transform());
    if (_content)
        Tweens::Kill(_content);
    if (_contentDefaultBoardTile)
        Tweens::Kill(_contentDefaultBoardTile);
    if (_srTile)
        Tweens::Kill(_srTile);
    // Its routines (a fall, a recolour) stop with the object going inactive.
    if (_inputFace)
        _inputFace->Data = nullptr;
}

// The record's scale goes on the root and the content returns to 1, since the two multiply and the
// idle bounce works on the content alone.
void BoardTileView::InitScale() {
    transform().SetLocalScale(StoredScale());
    if (_content)
        _content->SetLocalScale({1, 1, 1});
}

void BoardTileView::InitRotation() {
    transform().SetLocalRotation(engine::Quat::Identity());
    if (_content)
        _content->SetLocalRotation(engine::Quat::Identity());
}

// When the record names no picture, or the named one is not found, the previous picture stays. The
// alpha returns to 1 in both cases, which undoes a blast's fade and the storm booster's hiding.
void BoardTileView::InitImage() {
    if (!_srTile)
        return;
    const ::BoardTileData* tile = Data();
    if (tile && tile->ConfigData && !tile->ConfigData->TileSprite.empty()) {
        if (engine::SpritePtr sprite = FindSprite(tile->ConfigData->TileSprite))
            _srTile->SetSprite(engine::AssetSprites::Get(sprite));
        else
            engine::Console::Warning("BoardTileView: no picture '" + tile->ConfigData->TileSprite +
                                     "' for the tile " + tile->Id);
    }
    SetImageAlpha(1);
}

void BoardTileView::SetImageAlpha(float alpha) {
    if (_srTile)
        _srTile->SetAlpha(alpha);
}

// Acts on Selected and Verified and ignores other states, Blasted among them. A verified tile
// first stops its idle loops, then tells the model, which sets the record to Blasted.
void BoardTileView::RefreshState() {
    ::BoardTileData* tile = Data();
    if (!tile)
        return;
    if (tile->State == BoardTileState::Selected) {
        if (_tweenController && _content)
            _tweenController->PlaySelectedSequence(SelectedSequenceData(0, _content));
    } else if (tile->State == BoardTileState::Verified) {
        CompleteIdleSequences();
        if (_model)
            _model->VerificationSequenceCompleted();
    }
}

// Ignores its arguments and reads the state from the view's own record.
void BoardTileView::OnStateChanged(::BoardTileData*, const framework::ZEventArgs&) {
    RefreshState();
}

// [SECTION] Idle loops of special tiles -------------------------------------------------------------------

void BoardTileView::StopIdleBounceSequence(bool complete) {
    // With no loop running it returns early and leaves the scale alone, so a root animation in
    // progress is not disturbed.
    if (!_idleBounceSequence.IsActive())
        return;
    _idleBounceSequence.Kill(complete);
    _idleBounceSequence = {};
    // A bounce can be stopped mid-squash, so the content must be set back to 1. This also puts the
    // root back to the record's scale.
    InitScale();
}

void BoardTileView::StopIdleRotationSequence(bool complete) {
    if (!_idleRotationSequence.IsActive())
        return;
    _idleRotationSequence.Kill(complete);
    _idleRotationSequence = {};
    InitRotation();
}

// Called before animations that take over the tile, so that the loops do not go on distorting the
// content inside them.
void BoardTileView::CompleteIdleSequences() {
    StopIdleBounceSequence(true);
    StopIdleRotationSequence(true);
}

void BoardTileView::InitSpecialTilesSequences() {
    // Stops the old loops before the check below, so a refresh never leaves two sets running and a
    // tile that is no longer special loses its loops.
    StopIdleBounceSequence(false);
    StopIdleRotationSequence(false);
    const ::BoardTileData* tile = Data();
    if (!tile || !tile->IsSpecial() || !_content)
        return;
    engine::Transform& content = *_content;
    auto squash = [&content](float x, float y, float duration, Ease ease) {
        return Tweens::Scale(content, engine::Vec3{x, y, 1}, duration).SetEase(ease);
    };

    // A bounce at a moment of its own for every tile, so the special tiles of a board never bounce
    // together.
    const MinMaxComponent interval = PresentationConfig::GameplayBoardTileIdleAnimationIntervalConfig;
    // The wait is part of the sequence and so returns in each loop: with t = 3 and D = 1 the tile
    // bounces once every 4 seconds, not after the first 3 alone.
    const float t = engine::Random::Range(interval.Min, interval.Max);
    engine::Sequence bounce = engine::Sequence::Create();
    switch (tile->TileType()) {
        case BoardTileType::Arrow: {
            const float D = Anim::BOARD_SPECIAL_TILE_ARROW_IDLE_BOUNCE_ANIMATION_DURATION;
            const auto* arrow = AsArrow(tile->ConfigData.get());
            // A vertical arrow stretches along y first. Any other arrow, or one whose config is
            // not an arrow's, takes the branch that stretches along x.
            if (arrow && arrow->ArrowType == BoardTileArrowType::Vertical) {
                // The parts start at 0, 0.2 and 0.4 of D, and the last one runs for 0.6 D back to
                // scale 1, so a loop ends in the pose in which it began.
                const float step = 0.2f * D;
                bounce.Insert(t, squash(0.6f, 1.5f, step, Ease::OutSine))
                    .Insert(t + step, squash(1.2f, 0.75f, step, Ease::InSine))
                    .Insert(t + 0.4f * D, squash(1, 1, 0.6f * D, Ease::OutSine));
            } else {
                const float step = 0.25f * D;
                bounce.Insert(t, squash(1.5f, 0.6f, step, Ease::OutSine))
                    .Insert(t + step, squash(0.75f, 1.2f, step, Ease::InSine))
                    .Insert(t + 0.5f * D, squash(1, 1, 0.5f * D, Ease::OutSine));
            }
            break;
        }
        case BoardTileType::Thunder: {
            const float D = Anim::BOARD_SPECIAL_TILE_THUNDER_IDLE_BOUNCE_ANIMATION_DURATION;
            const float step = 0.2f * D;
            bounce.Insert(t, squash(1.3f, 0.7f, step, Ease::OutSine))
                .Insert(t + step, squash(0.8f, 1.15f, step, Ease::InSine))
                .Insert(t + 0.4f * D, squash(1, 1, 0.6f * D, Ease::OutSine));
            break;
        }
        case BoardTileType::Bomb: {
            const float D = Anim::BOARD_SPECIAL_TILE_BOMB_IDLE_BOUNCE_ANIMATION_DURATION;
            // Four equal quarters: two squashes, each followed by a return to scale 1, the second
            // one weaker.
            const float step = 0.25f * D;
            bounce.Insert(t, squash(1.4f, 0.6f, step, Ease::OutSine))
                .Insert(t + step, squash(1, 1, step, Ease::InSine))
                .Insert(t + 0.5f * D, squash(1.2f, 0.8f, step, Ease::OutSine))
                .Insert(t + 0.75f * D, squash(1, 1, step, Ease::InSine));
            break;
        }
        case BoardTileType::Default:
            break;
    }
    // Loops without end until one of the stop methods or a kill by target ends it.
    bounce.SetLoops(-1).SetTarget(_content);
    bounce.Restart();
    _idleBounceSequence = bounce;

    // Goes 0, 2.5, 0, -2.5, 0 degrees in equal quarters, so the loop closes without a jump. It is
    // a sequence of its own because its period differs from the bounce's, whose length depends on
    // the random wait.
    const float quarter = 0.25f * Anim::BOARD_SPECIAL_TILE_IDLE_ROTATION_ANIMATION_DURATION;
    auto rock = [&content, quarter](float angle) {
        return Tweens::LocalRotate(content, {0, 0, angle}, quarter).SetEase(Ease::Linear);
    };
    engine::Sequence rotation = engine::Sequence::Create()
                                    .Insert(0, rock(kIdleRockAngle))
                                    .Insert(quarter, rock(0))
                                    .Insert(2 * quarter, rock(-kIdleRockAngle))
                                    .Insert(3 * quarter, rock(0));
    rotation.SetLoops(-1).SetTarget(_content);
    rotation.Restart();
    _idleRotationSequence = rotation;
}

// [SECTION] Placing and falling ---------------------------------------------------------------------------

void BoardTileView::SetSpawnPositionAndScale(engine::Vec2 position, engine::Vec3 scale,
                                             bool spawnAboveBoard) {
    // A place at height 3 gives 23 when spawning above the board. PlayShiftAnimation later
    // measures its fall from the root's height, so the position set here also decides how much the
    // tile squashes.
    engine::Vec3 at = OnBoard(position);
    if (spawnAboveBoard)
        at.y += kSpawnHeight;
    transform().SetPosition(at);
    transform().SetLocalScale(scale);
}

engine::Routine BoardTileView::PlayShiftAnimation(float extraDuration, float delay, Ease shiftDownEase) {
    if (delay > 0)
        co_await engine::WaitForSeconds{delay};
    // Read after the wait, so the fall goes to the place the record holds at that moment, or does
    // not happen if there is none.
    const ::BoardTileData* tile = Data();
    if (!tile)
        co_return;
    engine::Transform& root = transform();
    const engine::Vec3 target = OnBoard(tile->Position);
    const engine::Vec3 scale = tile->Scale;
    // Runs from 0 to 1 over the first 10 units. A fall of 4 gives 0.4: the lift is 0.15 * 0.4 +
    // 0.05 = 0.11, and a tile of scale 1 squashes to 0.94 by 1.08. A fall of 20 is held at 1, and
    // a tile below its place at 0.
    const float d = std::clamp((root.position().y - target.y) / kFullSquashDistance, 0.0f, 1.0f);
    const float fall = Anim::BOARD_TILE_SHIFT_DOWN_DURATION + extraDuration;
    // Half the settle time, because the lift and the drop back each take one of these.
    const float settle = 0.5f * Anim::BOARD_TILE_SHIFT_SETTLE_DURATION;
    const engine::Vec3 lifted{target.x, target.y + kSettleLiftPerSquash * d + kSettleLift, 0};
    const engine::Vec3 squashed{scale.x * (1 - kFallSquashX * d), scale.y * (1 + kFallStretchY * d), scale.z};
    // The move and the squash share the fall's time and ease, so the tile is at its most stretched
    // on landing and springs back during the lift. The routine ends once this is started and does
    // not wait for it.
    engine::Sequence::Create()
        .Insert(0, Tweens::Move(root, target, fall).SetEase(shiftDownEase))
        .Insert(fall, Tweens::Move(root, lifted, settle).SetEase(Ease::OutCubic))
        .Insert(fall + settle, Tweens::Move(root, target, settle).SetEase(Ease::InCubic))
        .Insert(0, Tweens::Scale(root, squashed, fall).SetEase(shiftDownEase))
        .Insert(fall, Tweens::Scale(root, scale, kLandingScaleDuration).SetEase(Ease::OutBack))
        .SetTarget(&root);
}

// [SECTION] Blasting --------------------------------------------------------------------------------------

void BoardTileView::CompleteRootTweens() {
    // Brings a fall or swap on the root to its end at once, so that the next animation starts from
    // the final place and scale and does not compete with it.
    Tweens::Complete(&transform());
}

void BoardTileView::PlayMatchAnimation(float delay) {
    CompleteIdleSequences();
    CompleteRootTweens();
    engine::Transform& root = transform();
    // The targets are multiples of the tile's own scale: for 0.5 the pop reaches 0.675 and the
    // rest 0.6.
    const float s = StoredUniformScale();
    const float pop = kMatchPopShare * Anim::BOARD_TILE_MATCH_ANIMATION_DURATION;
    const float rest = (1 - kMatchPopShare) * Anim::BOARD_TILE_MATCH_ANIMATION_DURATION;
    engine::Sequence::Create()
        .Insert(delay, Tweens::Scale(root, kMatchPopScale * s, pop).SetEase(Ease::InSine))
        .Insert(delay + pop, Tweens::Scale(root, kMatchRestScale * s, rest).SetEase(Ease::OutSine))
        .SetTarget(&root);
}

void BoardTileView::PlayShakeAnimation(float start, float D) {
    engine::Transform& root = transform();
    // Taken at the call, not when the shake starts. The shake returns to these values in the
    // middle, at 0.3 D, and again in its last part, so a tile must already be at rest when it is
    // called.
    const engine::Vec3 scale = root.localScale();
    const engine::Vec3 rotation = root.localEulerAngles();
    const float s = StoredUniformScale();
    const float step = 0.15f * D;
    // Width and height are drawn separately, so the tile is distorted and not just resized. The
    // draws are made while the sequence is built, one for each step.
    auto randomScale = [&] {
        return engine::Vec3{s * engine::Random::Range(kShakeScaleMin, kShakeScaleMax),
                            s * engine::Random::Range(kShakeScaleMin, kShakeScaleMax), 1};
    };
    auto randomTurn = [] { return engine::Vec3{0, 0, engine::Random::Range(-kShakeAngle, kShakeAngle)}; };
    auto size = [&root](engine::Vec3 to, float duration, Ease ease) {
        return Tweens::Scale(root, to, duration).SetEase(ease);
    };
    auto turn = [&root, step](engine::Vec3 to, Ease ease) {
        return Tweens::LocalRotate(root, to, step, engine::RotateMode::Shortest).SetEase(ease);
    };
    // Two steps of noise, one back to the start, three more of noise, then back for good. Sizes
    // and turns use the same offsets, so they change together.
    engine::Sequence::Create()
        .Insert(start, size(randomScale(), step, Ease::InQuad))
        .Insert(start + step, size(randomScale(), step, Ease::OutQuad))
        .Insert(start + 0.3f * D, size(scale, step, Ease::InQuad))
        .Insert(start + 0.45f * D, size(randomScale(), step, Ease::OutQuad))
        .Insert(start + 0.6f * D, size(randomScale(), step, Ease::InQuad))
        .Insert(start + 0.75f * D, size(randomScale(), step, Ease::OutQuad))
        .Insert(start + 0.9f * D, size(scale, 0.1f * D, Ease::InQuad))
        .Insert(start, turn(randomTurn(), Ease::InQuad))
        .Insert(start + step, turn(randomTurn(), Ease::OutQuad))
        .Insert(start + 0.3f * D, turn(rotation, Ease::InQuad))
        .Insert(start + 0.45f * D, turn(randomTurn(), Ease::OutQuad))
        .Insert(start + 0.6f * D, turn(randomTurn(), Ease::InQuad))
        .Insert(start + 0.75f * D, turn(randomTurn(), Ease::OutQuad))
        .Insert(start + 0.9f * D, turn(rotation, Ease::InQuad))
        .SetTarget(&root);
}

void BoardTileView::PlayThunderShakeAnimation(float delay) {
    PlayShakeAnimation(delay, Anim::BOARD_SPECIAL_TILE_BLAST_THUNDER_SHAKE_VFX_DURATION);
}

void BoardTileView::PlayBoosterDiceKingBlastPreAnimation() {
    // The shake starts once the dice have rolled over and left their screw trail, and ends with the
    // booster's animation.
    const float start = Anim::BOOSTER_SEQUENCE_DICEKING_ANIMATION_PATH_DURATION +
                        Anim::BOOSTER_SEQUENCE_DICEKING_ANIMATION_SCREWTRAILVFX_DURATION;
    // The length is what remains after the start, so the shake's end stays tied to the booster's
    // total when the path or trail time changes.
    PlayShakeAnimation(start, Anim::BOOSTER_SEQUENCE_ANIMATION_DURATION - start);
}

// Hides the picture through its alpha alone. The view stays shown, so a later blast still runs and
// reports its end; InitImage makes the picture visible again.
void BoardTileView::PlayBoosterStormBlastPreAnimation() {
    SetImageAlpha(0);
}

void BoardTileView::PlayBlastAnimation(float delay) {
    // A blast or merge already under way wins, so the completion event is not raised a second time
    // for the same tile.
    if (!_srTile || _blastSequence.IsActive())
        return;
    // Ends other tweens on the picture first, so that nothing else changes it during the fade.
    Tweens::Complete(_srTile);
    _blastSequence =
        Tweens::Fade(*_srTile, 0, Anim::BOARD_TILE_BLAST_ANIMATION_DURATION)
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .OnComplete([this] { BlastAnimationCompletedEvent.Raise(this, framework::ZEventArgs{}); });
}

// Shares _blastSequence and the completion event with the blast: whichever starts first blocks the
// other, and listeners need not tell them apart.
void BoardTileView::PlayMergeAnimation(float delay, engine::Vec2 mergePosition) {
    if (_blastSequence.IsActive())
        return;
    CompleteRootTweens();
    engine::Transform& root = transform();
    const float duration = Anim::BOARD_TILE_MERGE_ANIMATION_DURATION;
    _blastSequence =
        engine::Sequence::Create()
            .Insert(
                delay,
                Tweens::Move(root, OnBoard(mergePosition), duration).SetEase(Ease::InSine).OnComplete([this] {
                    // Raised by the move, which ends together with the shrink, when the tile has
                    // reached the merge position.
                    BlastAnimationCompletedEvent.Raise(this, framework::ZEventArgs{});
                }))
            .Insert(delay, Tweens::Scale(root, StoredScale() * kMergeScale, duration).SetEase(Ease::InCubic))
            .SetTarget(&root);
}

void BoardTileView::PlayConvertToSpecialTileAnimation(float delay) {
    CompleteIdleSequences();
    CompleteRootTweens();
    const ::BoardTileData* tile = Data();
    // The sound starts at the call, without waiting for the delay. A missing record counts as
    // Default and stays silent.
    switch (tile ? tile->TileType() : BoardTileType::Default) {
        case BoardTileType::Arrow:
            PlaySfx(app::SfxAudioClipName::GameSpecialTileCreateArrow);
            break;
        case BoardTileType::Bomb:
            PlaySfx(app::SfxAudioClipName::GameSpecialTileCreateBomb);
            break;
        case BoardTileType::Thunder:
            PlaySfx(app::SfxAudioClipName::GameSpecialTileCreateThunder);
            break;
        case BoardTileType::Default:
            break;
    }
    engine::Transform& root = transform();
    const engine::Vec3 s = StoredScale();
    const float D = Anim::BOARD_TILE_SPECIAL_TILE_CREATION_ANIMATION_DURATION;
    // For D = 1: down to 0.8 and a quarter turn by 0.3, up to 1.3 by 0.7, back to the tile's scale
    // by 1, with two full turns between 0.3 and 1. The change of picture falls on the moment when
    // the tile is seen from the side, so it is not noticed.
    engine::Sequence::Create()
        .Insert(delay, Tweens::Scale(root, s * kConvertSquash, 0.3f * D).SetEase(Ease::InQuad))
        // Edge-on, the tile takes its new picture and starts its idle play.
        .Insert(delay, Tweens::LocalRotate(root, {0, 90, 0}, 0.3f * D, engine::RotateMode::Shortest)
                           .SetEase(Ease::Linear)
                           .OnComplete([this] { Refresh(); }))
        .Insert(delay + 0.3f * D, Tweens::Scale(root, s * kConvertSwell, 0.4f * D).SetEase(Ease::InQuad))
        .Insert(delay + 0.3f * D,
                Tweens::LocalRotate(root, {0, 720, 0}, 0.7f * D, engine::RotateMode::FullTurns)
                    .SetEase(Ease::OutQuad))
        .Insert(delay + 0.7f * D, Tweens::Scale(root, s, 0.3f * D).SetEase(Ease::OutQuad))
        .OnComplete([&root] { root.SetLocalRotation(engine::Quat::Identity()); })
        .SetTarget(&root);
}

// The first tenth swells the tile by 5 percent; the rest shrinks it to nothing over two full
// turns. The root is left at scale 0, which InitScale puts right when the view is next shown.
void BoardTileView::PlayWhirlpoolAnimation() {
    engine::Transform& root = transform();
    const float D = Anim::BOARD_TILE_WHIRLPOOL_ANIMATION_DURATION;
    engine::Sequence::Create()
        .Insert(0, Tweens::Scale(root, StoredScale() * kWhirlpoolSwell, 0.1f * D).SetEase(Ease::Linear))
        .Insert(0.1f * D, Tweens::Scale(root, engine::Vec3{0, 0, 0}, 0.9f * D).SetEase(Ease::Linear))
        .Insert(0.1f * D,
                Tweens::LocalRotate(root, {0, 0, kWhirlpoolTurn}, 0.9f * D, engine::RotateMode::FullTurns)
                    .SetEase(Ease::Linear))
        .OnComplete([this] { WhirlpoolAnimationCompletedEvent.Raise(this, framework::ZEventArgs{}); })
        .SetTarget(&root);
}

engine::Routine BoardTileView::PlayColorChangeAnimation(float delay) {
    // The wait comes before the picture is read, so the tile keeps its old look until its turn
    // comes. InitImage is used instead of a full refresh, which would restart the idle loops and
    // reset the scale.
    if (delay > 0)
        co_await engine::WaitForSeconds{delay};
    // The rules have already given the tile its new colour.
    InitImage();
    ColorChangeAnimationCompletedEvent.Raise(this, framework::ZEventArgs{});
}

// [SECTION] Swaps, bounces and sorting --------------------------------------------------------------------

void BoardTileView::PlaySequenceAnimation(engine::Vec2 targetPosition, SequenceType sequenceType, float delay,
                                          bool isSelected, SwitchAnimationType switchAnimationType) {
    // The tween controller is made in OnShow, so a view that has never been shown plays nothing.
    if (!_tweenController)
        return;
    switch (sequenceType) {
        case SequenceType::Switch:
            // The root's present position is passed as the swap's starting point, so a swap there
            // and back returns to where the tile was at the call.
            _tweenController->PlaySwitchSequence(
                SwitchSequenceData(&transform(), _srTile, targetPosition, transform().position().xy(),
                                   isSelected, delay, _contentDefaultBoardTile, switchAnimationType));
            break;
        case SequenceType::Selected:
            // Uses the level below _content, so this bounce and an idle loop multiply instead of
            // writing to the same scale. The bounce in RefreshState runs on _content itself.
            _tweenController->PlaySelectedSequence(SelectedSequenceData(delay, _contentDefaultBoardTile));
            break;
        case SequenceType::InitialSettle:
            _tweenController->PlayInitialSettleSequence(
                InitialSettleSequenceData(delay, _contentDefaultBoardTile));
            break;
    }
}

void BoardTileView::SetSortingLayer(const std::string& sortingLayer) {
    if (_srTile)
        _srTile->SetSortingLayerName(sortingLayer);
}

// Restores the layer name only; the order within the layer is left to OnShow and the end of a
// swap.
void BoardTileView::ResetSortingLayer() {
    SetSortingLayer(PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME);
}

// [SECTION] Template --------------------------------------------------------------------------------------

engine::GameObject* BoardTileView::BuildTemplate(engine::SpritePtr sprite) {
    // Builds a chain of root, Content, ContentDefault and Tile. The nesting is what lets the
    // animations of each level combine, so a level must not be merged with its parent.
    engine::GameObject* root = engine::GameObject::Create(TemplateName);
    root->SetLayer(engine::LayerMask::NameToLayer(PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME));
    // The whole cell takes the pointer, the gap around the picture included.
    root->AddComponent<engine::BoxCollider2D>()->size = {BoardHelper::_defaultTileSize,
                                                         BoardHelper::_defaultTileSize};
    // This is the global BoardTileView, the face that input sees. The component of the same name
    // added at the end is the presentation one, which hands the face its record while shown.
    auto* face = root->AddComponent<::BoardTileView>();
    engine::GameObject* content = engine::GameObject::Create(kContentName, &root->transform());
    engine::GameObject* bounce = engine::GameObject::Create(kContentDefaultName, &content->transform());
    engine::GameObject* picture = engine::GameObject::Create(kTileName, &bounce->transform());
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::AssetSprites::Get(sprite));
    renderer->SetSortingLayerName(PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME);
    renderer->SetSortingOrder(PresentationConfig::GAME_BOARD_TILE_SORTING_ORDER);
    // Added last because SetParts needs the transforms, the renderer and the face to exist.
    root->AddComponent<BoardTileView>()->SetParts(&content->transform(), &bounce->transform(), renderer,
                                                  face);
    return root;
}

void BoardTileView::RegisterTemplate() {
    // Makes repeated calls harmless: a template already registered under this name is kept.
    if (engine::ObjectTemplates::Find(app::MainKey::Game, TemplateName))
        return;
    // Registers a builder, not a finished object, so the sprite is looked up when the builder
    // runs, with the lookup in force at that time.
    engine::ObjectTemplates::Register(app::MainKey::Game, TemplateName,
                                      [] { return BuildTemplate(FindSprite(kTemplateSprite)); });
}

}  // namespace presentation

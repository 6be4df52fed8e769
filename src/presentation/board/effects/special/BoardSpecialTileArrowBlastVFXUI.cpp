/*
 * Plays an arrow's blast as two beams that grow from the tile to the board's edge while a glow
 * swells and fades beneath them. Prepare turns the effect to the arrow's line and folds both sides
 * to zero length; OnShow then fires the haptic and fills one sequence. Each side's length is
 * worked out from the root's local place and rotation, so the effect must be parented and placed
 * before it is shown, and Prepare must come before PlaySide. The sequence ends by destroying the
 * object, so an instance plays once.
 */
#include "presentation/board/effects/special/BoardSpecialTileArrowBlastVFXUI.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/BoardHelper.h"

namespace presentation {

namespace {

using engine::Ease;
using engine::Tweens;

// The beams run out to the board's edge: the effect's parent is centred on the board, whose longest line
// of cells reaches this far from its centre (the frame's padding included), and never shorter than this.
constexpr float kBoardEdge = BoardHelper::_maxLineSize / 2 + BoardHelper::_boardFrameTotalPaddingSize / 2;
constexpr float kShortestReach = 0.5f;
// Times are in seconds from the show. The beams grow until 0.3, the sparks fade from 0.2 to 0.5,
// the glow from 0.1 to 0.6 and the beams from 0.35 to 0.85.
constexpr float kStretchDuration = 0.3f;
constexpr float kFadeStart = 0.35f;
constexpr float kFadeDuration = 0.5f;
constexpr float kSparkFadeStart = 0.2f;
constexpr float kSparkFadeDuration = 0.3f;
constexpr float kGlowGrowDuration = 0.3f;
constexpr float kGlowStartScale = 0.8f;
constexpr float kGlowEndScale = 2.2f;
constexpr float kGlowFadeStart = 0.1f;
constexpr float kGlowFadeDuration = 0.5f;
constexpr float kBeamStartThickness = 1.4f;
constexpr float kBeamEndThickness = 0.5f;
// The middle glow covers this share of the beam behind the sparks.
constexpr float kMiddleGlowShare = 0.7f;
constexpr float kShortSparkLag = 0.85f;
// The leading spark runs this far inside the beam's tip, so it stops within the board's frame.
constexpr float kSparkInset = 0.5f;

// Used to turn a wanted length into a scale. A missing renderer, a missing sprite or a zero width
// counts as 1, so the divisions in Lay stay defined.
float SpriteWidth(const engine::SpriteRenderer* renderer) {
    const auto& sprite = renderer ? renderer->sprite() : nullptr;
    return sprite && sprite->size().x > 0 ? sprite->size().x : 1.0f;
}

// Lays a side out for a beam of this length: the stretch from the tile to its tip, the sparks at the tip.
void Lay(const BoardSpecialTileArrowBlastVFXUI::Side& side, float reach, float thickness) {
    if (auto* s = side.stretch) {
        // The sprite is centred at half the beam's length, which keeps its near end on the tile:
        // at reach 3 a sprite 2 wide sits at x 1.5 with scale 1.5.
        s->transform().SetLocalPosition({reach * 0.5f, 0, 0});
        // The floor of 0.001 keeps the scale above zero when the beam has no length yet.
        s->transform().SetLocalScale({std::max(reach, 0.001f) / SpriteWidth(s), thickness, 1});
    }
    if (auto* g = side.middleGlow) {
        // At reach 3 the glow is 2.1 long and centred at 1.05.
        g->transform().SetLocalPosition({reach * kMiddleGlowShare * 0.5f, 0, 0});
        g->transform().SetLocalScale({std::max(reach * kMiddleGlowShare, 0.001f) / SpriteWidth(g), 1, 1});
    }
    // Until the beam is longer than the inset the spark waits on the tile instead of going behind
    // it.
    if (side.longSpark)
        side.longSpark->transform().SetLocalPosition({std::max(reach - kSparkInset, 0.0f), 0, 0});
    if (side.shortSpark)
        side.shortSpark->transform().SetLocalPosition({reach * kShortSparkLag, 0, 0});
}

}  // namespace

void BoardSpecialTileArrowBlastVFXUI::SetParts(engine::SpriteRenderer* softGlow, Side right, Side left) {
    _softGlow = softGlow;
    _right = right;
    _left = left;
}

// Falls back to a shared instance with empty fields, which sends every request to the running
// game.
const BoardSpecialTileBlastServices& BoardSpecialTileArrowBlastVFXUI::Services() const {
    static const BoardSpecialTileBlastServices kGame;
    return _services ? *_services : kGame;
}

void BoardSpecialTileArrowBlastVFXUI::Init() {
    Prepare();
}

void BoardSpecialTileArrowBlastVFXUI::Prepare() {
    // A horizontal arrow keeps the rotation it has. Reach reads this rotation, so it has to be set
    // before the lengths are computed.
    if (Data() && Data()->ArrowType == BoardTileArrowType::Vertical)
        transform().SetLocalEulerAngles({0, 0, 90});
    if (_softGlow) {
        _softGlow->SetSortingLayerName(PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME);
        _softGlow->transform().SetLocalScale({kGlowStartScale, kGlowStartScale, 1});
        _softGlow->SetAlpha(1);
    }
    for (const Side* side : {&_right, &_left})
        for (engine::SpriteRenderer* r : {side->stretch, side->shortSpark, side->middleGlow, side->longSpark})
            if (r) {
                r->SetSortingLayerName(PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME);
                r->SetAlpha(1);
            }
    // Zero length hides the beams on the tile until the first step of the stretch.
    Lay(_right, 0, kBeamStartThickness);
    Lay(_left, 0, kBeamStartThickness);
}

void BoardSpecialTileArrowBlastVFXUI::OnShow() {
    Prepare();
    Services().AdvancedHaptic(app::HapticPreset::ArrowSpecialTiles);

    // If the effect is shown again while running, the old sequence's final callback must not
    // destroy the object under the new one.
    _sequence.Kill();
    _sequence = engine::Sequence::Create();
    _sequence.SetTarget(this);
    if (_softGlow) {
        engine::Transform* glow = &_softGlow->transform();
        _sequence.Insert(0, Tweens::Scale(*glow, kGlowEndScale, kGlowGrowDuration).SetEase(Ease::OutCubic));
        _sequence.Insert(kGlowFadeStart,
                         Tweens::Fade(*_softGlow, 0, kGlowFadeDuration).SetEase(Ease::InQuad));
    }
    PlaySide(_sequence, _right);
    PlaySide(_sequence, _left);
    // This callback marks the end of the effect, so fades added to the sequence should finish
    // before it.
    _sequence.InsertCallback(GameplayAnimationConfig::BOARD_SPECIAL_TILE_BLAST_VFX_DURATION, [this] {
        Hide();
        engine::GameObject::Destroy(&gameObject());
    });
}

// The edge distance is measured from the board's centre, so the tile's offset along the side's
// direction is subtracted. If the edge were at 4 and the tile at x 1, the right beam would run 3
// and the left one, whose direction is -x, 5. A side without a root gets the shortest reach.
float BoardSpecialTileArrowBlastVFXUI::Reach(const Side& side) const {
    if (!side.root)
        return kShortestReach;
    // The side's direction and the tile's place, both in the board's space.
    const engine::Vec3 direction =
        (transform().localRotation() * side.root->localRotation()).Rotate({1, 0, 0});
    const float along = engine::Vec3::Dot(transform().localPosition(), direction);
    return std::max(kBoardEdge - along, kShortestReach);
}

void BoardSpecialTileArrowBlastVFXUI::PlaySide(engine::Sequence& sequence, const Side& side) const {
    const float reach = Reach(side);
    // The side and its reach are captured by value because the tween outlives this call.
    sequence.Insert(0, Tweens::Value(0.0f, 1.0f, kStretchDuration, [side, reach](float t) {
                           Lay(side, reach * t, kBeamStartThickness);
                       }).SetEase(Ease::OutCubic));
    // Thinning starts only once the stretch is over: until then Lay writes the same scale on every
    // step and would overwrite it.
    if (side.stretch)
        sequence.Insert(
            kStretchDuration,
            Tweens::ScaleY(side.stretch->transform(), kBeamEndThickness,
                           GameplayAnimationConfig::BOARD_SPECIAL_TILE_BLAST_VFX_DURATION - kStretchDuration)
                .SetEase(Ease::OutQuad));
    for (engine::SpriteRenderer* r : {side.stretch, side.middleGlow})
        if (r)
            sequence.Insert(kFadeStart, Tweens::Fade(*r, 0, kFadeDuration).SetEase(Ease::InQuad));
    // The sparks start fading before the beam is fully out and are gone well ahead of it.
    for (engine::SpriteRenderer* r : {side.shortSpark, side.longSpark})
        if (r)
            sequence.Insert(kSparkFadeStart, Tweens::Fade(*r, 0, kSparkFadeDuration).SetEase(Ease::Linear));
}

}  // namespace presentation

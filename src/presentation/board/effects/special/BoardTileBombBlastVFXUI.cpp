/*
 * Runs a one-shot explosion as a single sequence of scale, fade, move and turn tweens over up to
 * six sprites. Prepare puts the sprites in their start pose, and both Init and OnShow call it, so
 * the parts must be set before either. OnShow then fires the haptics and the shake, builds the
 * sequence, and lets its last callback hide and destroy the game object. A sprite left null is
 * skipped and the rest still play.
 */
#include "presentation/board/effects/special/BoardTileBombBlastVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"

namespace presentation {

namespace {

using engine::Ease;
using engine::Tweens;

// Start and end scales, and the moments (seconds from the show) of each piece.
constexpr float kSquareFrom = 0.4f, kSquareTo = 1.0f, kSquareGrow = 0.18f, kSquareFadeAt = 0.3f,
                kSquareFade = 0.55f;
// The fade begins at 0.08 s, before the growth ends at 0.12 s, so the flash is already dimming
// when it reaches full size; it is gone at 0.38 s.
constexpr float kFlashFrom = 0.3f, kFlashTo = 1.6f, kFlashGrow = 0.12f, kFlashFadeAt = 0.08f,
                kFlashFade = 0.3f;
// Dust is gone at 0.25 + 0.6 = 0.85 s, as is the square at 0.3 + 0.55. Longer values must still
// end before the blast duration, when the object is destroyed.
constexpr float kDustFrom = 0.6f, kDustTo = 1.5f, kDustGrow = 0.6f, kDustFadeAt = 0.25f, kDustFade = 0.6f;
constexpr float kSinkDistance = 0.9f;
constexpr float kRingFrom = 0.2f, kRingTo = 1.25f, kRingGrow = 0.4f, kRingFadeAt = 0.1f, kRingFade = 0.35f;
constexpr float kStarFrom = 0.2f, kStarTo = 1.1f, kStarGrow = 0.2f, kStarTurn = 90.0f, kStarFadeAt = 0.25f,
                kStarFade = 0.3f;

// Undoes everything the sequence changes (alpha, scale, position, turn), so a new run does not
// start from a faded or moved sprite.
void Reset(engine::SpriteRenderer* r, float scale, const char* layer) {
    if (!r)
        return;
    r->SetSortingLayerName(layer);
    r->SetAlpha(1);
    r->transform().SetLocalScale({scale, scale, 1});
    r->transform().SetLocalPosition({0, 0, 0});
    r->transform().SetLocalEulerAngles({0, 0, 0});
}

// Both tweens are inserted at absolute times, not appended, so the fade may overlap the growth.
void Pop(engine::Sequence& s, engine::SpriteRenderer* r, float to, float grow, Ease ease, float fadeAt,
         float fade) {
    if (!r)
        return;
    s.Insert(0, Tweens::Scale(r->transform(), to, grow).SetEase(ease));
    s.Insert(fadeAt, Tweens::Fade(*r, 0, fade).SetEase(Ease::InQuad));
}

}  // namespace

const BoardSpecialTileBlastServices& BoardTileBombBlastVFXUI::Services() const {
    static const BoardSpecialTileBlastServices kGame;
    return _services ? *_services : kGame;
}

void BoardTileBombBlastVFXUI::Init() {
    Prepare();
}

void BoardTileBombBlastVFXUI::Prepare() {
    const char* back = PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME;
    const char* front = PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME;
    Reset(_parts.backSquareGlow, kSquareFrom, back);
    Reset(_parts.frontHardGlow, kFlashFrom, front);
    Reset(_parts.frontDustGlow, kDustFrom, front);
    Reset(_parts.frontDustGlowWithGravity, kDustFrom, front);
    Reset(_parts.frontCircleGlow, kRingFrom, front);
    Reset(_parts.star, kStarFrom, front);
}

void BoardTileBombBlastVFXUI::OnShow() {
    Prepare();
    Services().Haptic(app::HapticPreset::HeavyImpact);
    Services().Shake(1.0f);
    Services().AdvancedHaptic(app::HapticPreset::BombSpecialTiles);

    // Ends an earlier run first; its closing callback would otherwise destroy the object in the
    // middle of this one.
    _sequence.Kill();
    _sequence = engine::Sequence::Create();
    _sequence.SetTarget(this);
    Pop(_sequence, _parts.backSquareGlow, kSquareTo, kSquareGrow, Ease::OutBack, kSquareFadeAt, kSquareFade);
    Pop(_sequence, _parts.frontHardGlow, kFlashTo, kFlashGrow, Ease::OutQuad, kFlashFadeAt, kFlashFade);
    Pop(_sequence, _parts.frontDustGlow, kDustTo, kDustGrow, Ease::OutCubic, kDustFadeAt, kDustFade);
    Pop(_sequence, _parts.frontDustGlowWithGravity, kDustTo, kDustGrow, Ease::OutCubic, kDustFadeAt,
        kDustFade);
    // Sinks from the zero height set by Prepare, alongside the cloud's own growth and fade.
    if (auto* sinking = _parts.frontDustGlowWithGravity)
        _sequence.Insert(0, Tweens::LocalMoveY(sinking->transform(), -kSinkDistance,
                                               GameplayAnimationConfig::BOARD_SPECIAL_TILE_BLAST_VFX_DURATION)
                                .SetEase(Ease::InQuad));
    Pop(_sequence, _parts.frontCircleGlow, kRingTo, kRingGrow, Ease::OutQuad, kRingFadeAt, kRingFade);
    Pop(_sequence, _parts.star, kStarTo, kStarGrow, Ease::OutBack, kStarFadeAt, kStarFade);
    // The turn lasts 0.25 + 0.3 = 0.55 s, so the star keeps rotating until it has faded out.
    if (auto* star = _parts.star)
        _sequence.Insert(0,
                         Tweens::LocalRotate(star->transform(), {0, 0, kStarTurn}, kStarFadeAt + kStarFade));
    _sequence.InsertCallback(GameplayAnimationConfig::BOARD_SPECIAL_TILE_BLAST_VFX_DURATION, [this] {
        Hide();
        engine::GameObject::Destroy(&gameObject());
    });
}

}  // namespace presentation

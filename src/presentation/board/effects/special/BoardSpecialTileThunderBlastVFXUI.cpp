/*
 * Plays the discharge at the thunder tile on a single timeline: the glows swell while the bolts
 * fly, a crackle jolts while the struck tiles light up, and then everything fades. OnShow puts the
 * sprites back to their starting look through Prepare and builds the sequence, whose last callback
 * hides and destroys the object. Each sprite is optional, and a missing one only leaves out its
 * own tweens.
 */
#include "presentation/board/effects/special/BoardSpecialTileThunderBlastVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"

namespace presentation {

namespace {

using Anim = GameplayAnimationConfig;
using engine::Ease;
using engine::Tweens;

// The bolts' flight, then the shake while the struck tiles light up, then the fade.
constexpr float kFlight = Anim::BOARD_SPECIAL_TILE_BLAST_THUNDER_TRAIL_VFX_DURATION;
constexpr float kShake = Anim::BOARD_SPECIAL_TILE_BLAST_THUNDER_SHAKE_VFX_DURATION;
// Needs to be later than kFlight + kShake, because every closing fade lasts kEnd - kFlight -
// kShake.
constexpr float kEnd = Anim::BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_DURATION;
constexpr float kSoftFrom = 0.6f, kSoftTo = 1.5f;
constexpr float kCircleFrom = 0.3f, kCircleTo = 1.0f, kCirclePulse = 1.25f;
// The crackle turns by a jolt this many times a second while the tiles light up.
constexpr int kJolts = 9;
constexpr float kJoltAngle = 40.0f;

// Puts back all that the tweens change (scale, alpha and rotation), so a repeated show starts from
// the same look. A null sprite is ignored.
void Reset(engine::SpriteRenderer* r, float scale, float alpha) {
    if (!r)
        return;
    r->SetSortingLayerName(PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME);
    r->SetAlpha(alpha);
    r->transform().SetLocalScale({scale, scale, 1});
    r->transform().SetLocalEulerAngles({0, 0, 0});
}

}  // namespace

const BoardSpecialTileBlastServices& BoardSpecialTileThunderBlastVFXUI::Services() const {
    static const BoardSpecialTileBlastServices kGame;
    return _services ? *_services : kGame;
}

void BoardSpecialTileThunderBlastVFXUI::Init() {
    Prepare();
}

// The crackle starts at alpha 0 because it has no part in the flight; OnShow fades it in at
// kFlight.
void BoardSpecialTileThunderBlastVFXUI::Prepare() {
    Reset(_parts.softGlow, kSoftFrom, 0.85f);
    Reset(_parts.circleSoftGlow, kCircleFrom, 1);
    Reset(_parts.circleGlow, kCircleFrom, 1);
    Reset(_parts.shakeThunderParticles, 0.8f, 0);
}

void BoardSpecialTileThunderBlastVFXUI::OnShow() {
    Prepare();
    _sequence.Kill();
    _sequence = engine::Sequence::Create();
    _sequence.SetTarget(this);
    // The haptic lands with the bolts on the struck tiles.
    _sequence.InsertCallback(kFlight,
                             [this] { Services().AdvancedHaptic(app::HapticPreset::ThunderSpecialTiles); });

    // One growth spans both the flight and the shake, so the soft glow swells without a break and
    // begins to fade only when it has reached 1.5.
    if (auto* soft = _parts.softGlow) {
        _sequence.Insert(0,
                         Tweens::Scale(soft->transform(), kSoftTo, kFlight + kShake).SetEase(Ease::OutQuad));
        _sequence.Insert(kFlight + kShake, Tweens::Fade(*soft, 0, kEnd - kFlight - kShake));
    }
    for (engine::SpriteRenderer* circle : {_parts.circleSoftGlow, _parts.circleGlow})
        if (circle) {
            _sequence.Insert(0,
                             Tweens::Scale(circle->transform(), kCircleTo, kFlight).SetEase(Ease::OutBack));
            // Two yoyo loops of half a shake each take the circle from 1.0 to 1.25 and back in
            // exactly kShake, so it is at rest size when its fade starts.
            _sequence.Insert(kFlight, Tweens::Scale(circle->transform(), kCirclePulse, kShake * 0.5f)
                                          .SetEase(Ease::OutSine)
                                          .SetLoops(2, engine::LoopType::Yoyo));
            _sequence.Insert(kFlight + kShake, Tweens::Fade(*circle, 0, kEnd - kFlight - kShake));
        }
    if (auto* crackle = _parts.shakeThunderParticles) {
        _sequence.Insert(kFlight, Tweens::Fade(*crackle, 1, 0.05f));
        // The value runs from 0 to 1 over kShake, so the nine jolts are spread over that span;
        // linear easing keeps them evenly spaced.
        _sequence.Insert(kFlight,
                         Tweens::Value(0.0f, 1.0f, kShake, [crackle](float t) {
                             // A jolt to alternate sides, a little smaller each time.
                             const int jolt = static_cast<int>(t * kJolts);
                             // At t = 0.25 the jolt is 2, which gives side +1, an angle of 30
                             // degrees and a scale of 1.2; at t = 0.35 it is 3, which gives -26
                             // degrees and 0.8. At t = 1 the angle is 0, so the crackle ends
                             // upright.
                             const float side = jolt % 2 ? -1.0f : 1.0f;
                             crackle->transform().SetLocalEulerAngles({0, 0, side * kJoltAngle * (1 - t)});
                             // Cycles through 0.8, 1.0 and 1.2 from jolt to jolt. A cycle of three
                             // against two alternating sides means that a pairing of side and size
                             // returns only after six jolts.
                             const float s = 0.8f + 0.4f * (jolt % 3) / 2.0f;
                             crackle->transform().SetLocalScale({s, s, 1});
                         }).SetEase(Ease::Linear));
        _sequence.Insert(kFlight + kShake, Tweens::Fade(*crackle, 0, kEnd - kFlight - kShake));
    }
    // Placed at kEnd, where the fades finish, so the object goes once its sprites have faded out.
    _sequence.InsertCallback(kEnd, [this] {
        Hide();
        engine::GameObject::Destroy(&gameObject());
    });
}

}  // namespace presentation

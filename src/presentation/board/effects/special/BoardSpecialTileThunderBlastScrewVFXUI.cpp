/*
 * Animates one thunder bolt in two stages, with a line computed up front but kept dark until the
 * spark lands. OnShow resets every piece through Prepare, then starts two sequences: _sequence
 * moves the spark and on completion calls OnSparkArrived, while _lifetime hides and destroys the
 * object. OnSparkArrived lights the line and runs the flash and the fades. The line's look goes
 * through _propertyBlock, which has to be handed to the line again after each change.
 */
#include "presentation/board/effects/special/BoardSpecialTileThunderBlastScrewVFXUI.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"

namespace presentation {

namespace {

using Anim = GameplayAnimationConfig;
using engine::Ease;
using engine::Tweens;

constexpr float kFlight = Anim::BOARD_SPECIAL_TILE_BLAST_THUNDER_TRAIL_VFX_DURATION;
constexpr float kLife = Anim::BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_DURATION;
// The lit bolt fades over the last part of its life.
constexpr float kLineFade = 0.2f;
// The flash grows from 0.3 to 1.2 in 0.15 s and then fades for 0.35 s, 0.5 s in all; the star's
// turn and the spark's fade use the same total.
constexpr float kHitFrom = 0.3f, kHitTo = 1.2f, kHitGrow = 0.15f, kHitFade = 0.35f;
constexpr float kStarTurn = 120.0f;

}  // namespace

// For example, from (0, 0) to (3.3, 0) with 33 points, point 10 lies at x = 1.0 and point 32, the
// last, at x = 3.2; each is moved in y alone by its h. A count of zero or less gives an empty
// list.
std::vector<engine::Vec3> BoardSpecialTileThunderBlastScrewVFXUI::BoltPoints(engine::Vec3 start,
                                                                             engine::Vec3 end,
                                                                             float roughness, int count) {
    const engine::Vec3 v = end - start;
    const float length = v.Length();
    // Holds the direction with x and y swapped; the minus sign on x in the push below completes
    // the quarter turn. The length test avoids a division by zero when start and end coincide.
    const engine::Vec2 normal =
        length > 0.00001f ? engine::Vec2{v.y / length, v.x / length} : engine::Vec2{0, 0};
    std::vector<engine::Vec3> points;
    // A negative count cast straight to size_t would ask for an enormous reservation, hence the
    // max with 0.
    points.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const float t = engine::Clamp01(static_cast<float>(i) / static_cast<float>(count));
        const engine::Vec3 straight = engine::Vec3::Lerp(start, end, t);
        // Walks the noise along its diagonal. At roughness 0.08 point 32 samples at 2.56, at 0.13
        // at 4.16, so a higher value fits more bends into the same bolt.
        const float r = roughness * static_cast<float>(i);
        const float h = kAmplitude * engine::Noise::Perlin(r, r);
        points.push_back({straight.x - h * normal.x, straight.y + h * normal.y, straight.z});
    }
    return points;
}

// Bolts without services of their own share one default object, created on first use.
const BoardSpecialTileBlastServices& BoardSpecialTileThunderBlastScrewVFXUI::Services() const {
    static const BoardSpecialTileBlastServices kGame;
    return _services ? *_services : kGame;
}

void BoardSpecialTileThunderBlastScrewVFXUI::Init() {
    Prepare();
}

// Runs from Init and again from OnShow, so it must cope with absent data: the line then collapses
// onto the origin, and the spark and flash stay where they are. Each run draws a new roughness, so
// the bolt's shape can differ from one run to the next.
void BoardSpecialTileThunderBlastScrewVFXUI::Prepare() {
    // Starting from a fresh block also drops the alpha left by an earlier fade; otherwise a bolt
    // shown again could light up invisible.
    _propertyBlock = engine::MaterialPropertyBlock{};
    _propertyBlock.SetInt(ScrollSpeedProperty, 0);
    if (_parts.line) {
        _parts.line->SetPropertyBlock(_propertyBlock);
        _parts.line->SetEnabled(false);
        const float roughness = Services().RandomSource().Range(kRoughnessMin, kRoughnessMax);
        const engine::Vec3 start = Data() ? Data()->StartPosition : engine::Vec3{};
        const engine::Vec3 end = Data() ? Data()->EndPosition : engine::Vec3{};
        _parts.line->SetPositions(BoltPoints(start, end, roughness));
        _parts.line->SetSortingLayerName(PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME);
    }
    for (engine::SpriteRenderer* r :
         {_parts.softTrail, _parts.thunderParticles, _parts.star, _parts.electric})
        if (r) {
            r->SetSortingLayerName(PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME);
            r->SetAlpha(1);
        }
    for (engine::SpriteRenderer* r : {_parts.star, _parts.electric})
        if (r)
            r->transform().SetLocalScale({kHitFrom, kHitFrom, 1});
    if (_parts.hit) {
        _parts.hit->SetActive(false);
        if (Data())
            _parts.hit->transform().SetPosition(Data()->EndPosition);
    }
    if (_parts.trail) {
        _parts.trail->SetActive(false);
        if (Data())
            _parts.trail->transform().SetPosition(Data()->StartPosition);
    }
}

void BoardSpecialTileThunderBlastScrewVFXUI::OnShow() {
    Prepare();
    const float delay = Data() ? Data()->Delay : 0;
    const engine::Vec3 end = Data() ? Data()->EndPosition : engine::Vec3{};

    // Showing again kills the running sequence first, so an earlier flight can't land in the
    // middle of the new one.
    _sequence.Kill();
    _sequence = engine::Sequence::Create();
    _sequence.SetTarget(this);
    // Without a spark, an empty callback gives the sequence the same length, so its completion
    // still marks the landing at delay + kFlight.
    if (_parts.trail)
        _sequence.Insert(delay, Tweens::Move(_parts.trail->transform(), end, kFlight));
    else
        _sequence.InsertCallback(delay + kFlight, [] {});
    _sequence.OnStart([this] {
        if (_parts.trail)
            _parts.trail->SetActive(true);
    });
    _sequence.OnComplete([this] { OnSparkArrived(); });

    // Kept apart from _sequence, whose completion means the landing and not the end. It counts
    // kLife from the show without adding the data's delay, so a delay shortens the time the bolt
    // stays lit.
    _lifetime.Kill();
    _lifetime = engine::Sequence::Create();
    _lifetime.SetTarget(this);
    _lifetime.InsertCallback(kLife, [this] {
        Hide();
        engine::GameObject::Destroy(&gameObject());
    });
}

void BoardSpecialTileThunderBlastScrewVFXUI::OnSparkArrived() {
    if (_parts.hit)
        _parts.hit->SetActive(true);
    // The + 1 lets the draw reach kScrollSpeedMax, as the integer range leaves out its upper
    // bound.
    _propertyBlock.SetInt(ScrollSpeedProperty,
                          Services().RandomSource().Range(kScrollSpeedMin, kScrollSpeedMax + 1));
    if (_parts.line) {
        _parts.line->SetPropertyBlock(_propertyBlock);
        _parts.line->SetEnabled(true);
    }
    // The flash on the struck tile and the fade of the lit bolt, for the rest of the bolt's life.
    const float rest = std::max(kLife - kFlight - (Data() ? Data()->Delay : 0), 0.0f);
    auto flash = engine::Sequence::Create();
    flash.SetTarget(this);
    for (engine::SpriteRenderer* r : {_parts.star, _parts.electric})
        if (r) {
            // The fade is inserted at the moment the growth ends, so the flash reaches full size
            // before it dims. OutBack carries it slightly past 1.2 before it settles.
            flash.Insert(0, Tweens::Scale(r->transform(), kHitTo, kHitGrow).SetEase(Ease::OutBack));
            flash.Insert(kHitGrow, Tweens::Fade(*r, 0, kHitFade).SetEase(Ease::InQuad));
        }
    // The spark stays where it landed and dies down.
    for (engine::SpriteRenderer* r : {_parts.softTrail, _parts.thunderParticles})
        if (r)
            flash.Insert(0, Tweens::Fade(*r, 0, kHitGrow + kHitFade).SetEase(Ease::OutQuad));
    if (_parts.star)
        flash.Insert(0,
                     Tweens::LocalRotate(_parts.star->transform(), {0, 0, kStarTurn}, kHitGrow + kHitFade));
    // The fade is placed to end with the bolt's life: with 0.6 s left it would start at 0.4 s. If
    // 0.2 s or less remains, it is skipped and the line stays fully lit until the object is
    // destroyed.
    if (_parts.line && rest > kLineFade)
        flash.Insert(rest - kLineFade, Tweens::Value(1.0f, 0.0f, kLineFade, [this](float alpha) {
                         _propertyBlock.SetFloat(engine::MaterialProperty::Alpha, alpha);
                         if (_parts.line)
                             _parts.line->SetPropertyBlock(_propertyBlock);
                     }));
}

}  // namespace presentation

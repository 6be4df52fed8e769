/*
 * Plays the arsenal booster's cannon in two stages that share the lists of groups, balls and
 * explosions. Showing the overlay collects the groups to fire at and creates a ball and an
 * explosion for each; playing it lays every shot, flight and burst on one sequence, reading the
 * three lists by the same index. Showing must come first, since it also decides whether there is
 * anything to play. Callbacks placed on the same sequence tell the board when it may go on.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayArsenalUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"

namespace {
using Anim = GameplayAnimationConfig;
// Seconds by which the shot's sound, shake and fire animation run ahead of the ball's launch.
constexpr float kShotLead = 0.15f;
constexpr float kCannonScale = 1.75f;
constexpr float kBallScale = 0.75f;
constexpr float kShotShake = 0.5f;
}  // namespace

void GameplayBoosterOverlayArsenalUI::OnShow() {
    Init();
}

void GameplayBoosterOverlayArsenalUI::Init() {
    InitVFX();
    InitSkeleton();
    InitTransform();
}

// Resets the state of an earlier play before any early return, so a show without usable data
// leaves empty lists and _playable false. The groups are kept as pointers into the data's
// MatchGroupDataList, which must stay alive and unchanged until the play is over.
void GameplayBoosterOverlayArsenalUI::InitVFX() {
    _cannonBallExplosionVFXList.clear();
    _cannonBallTrailVFXList.clear();
    _groups.clear();
    _playable = false;
    _cannonAppearDuration = Anim::BOOSTER_SEQUENCE_ARSENAL_ANIMATION_CANNONAPPEAR_DURATION;
    _cannonDisappearDuration = Anim::BOOSTER_SEQUENCE_ARSENAL_ANIMATION_CANNONDISAPPEAR_DURATION;
    _cannonBallPathDuration = Anim::BOOSTER_SEQUENCE_ARSENAL_ANIMATION_CANNONBALLPATHDURATION_DURATION;
    const auto& data = Data();
    const auto* blast =
        data ? dynamic_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get()) : nullptr;
    if (!blast || !blast->MatchGroupDataList)
        return;
    // Only groups blasted by the booster itself get a ball; groups of other blast types are left
    // out.
    for (const MatchGroupData& group : *blast->MatchGroupDataList)
        if (group.BlastType == BlastType::Booster)
            _groups.push_back(&group);
    // Nothing to fire at: the play is skipped and the board resolves at once.
    if (_groups.empty())
        return;
    _playable = true;
    // The flight time is shared out among the balls, so more targets mean faster balls: 2.25 s
    // over 3 groups gives 0.75 s each. The return above for an empty list keeps the divisor from
    // being zero.
    _cannonBallPathPerDuration = _cannonBallPathDuration / static_cast<float>(_groups.size());
    const engine::Vec3 muzzle =
        _parts.transformCannonMuzzle ? _parts.transformCannonMuzzle->position() : transform().position();
    for (const MatchGroupData* group : _groups) {
        if (auto* ball = ViewFactory::Instantiate<GameplayBoosterArsenalCannonBallTrailVFXUI>(
                GameplayBoosterArsenalCannonBallTrailVFXUI::TemplateName, app::MainKey::Game,
                data->OverlayVFXContainer)) {
            ball->SetData(std::make_shared<GameplayBoosterArsenalCannonBallTrailVFXUIData>(
                muzzle, _cannonBallPathPerDuration));
            ball->Show();
            _cannonBallTrailVFXList.push_back(ball);
        } else {
            // The empty slot keeps this list in step with _groups, as the play looks up ball i for
            // group i.
            _cannonBallTrailVFXList.push_back(nullptr);
        }
        const engine::Vec2 target = group->OriginTileData.Position;
        if (auto* explosion = ViewFactory::Instantiate<GameplayBoosterArsenalCannonBallExplosionVFXUI>(
                GameplayBoosterArsenalCannonBallExplosionVFXUI::TemplateName, app::MainKey::Game,
                data->OverlayVFXContainer)) {
            explosion->SetData(std::make_shared<GameplayBoosterArsenalCannonBallExplosionVFXUIData>(
                engine::Vec3{target.x, target.y, 0}));
            explosion->Show();
            _cannonBallExplosionVFXList.push_back(explosion);
        } else {
            // Holds the place for the same reason as the missing ball above.
            _cannonBallExplosionVFXList.push_back(nullptr);
        }
    }
}

void GameplayBoosterOverlayArsenalUI::InitSkeleton() {
    if (_parts.skeletonAnimationCannon)
        _parts.skeletonAnimationCannon->Initialize(true);
    if (_parts.skeletonRendererCannon)
        _parts.skeletonRendererCannon->SetSortingLayerName(
            PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterOverlayArsenalUI::InitTransform() {
    if (!_parts.transformCannonContent)
        return;
    // The cannon stays hidden until the play, and starts from scale 1 so that the appearance has
    // something to grow from.
    _parts.transformCannonContent->gameObject().SetActive(false);
    _parts.transformCannonContent->SetLocalScale({1, 1, 1});
}

// Runs a clip once, without looping, on track 0, so appear, fire and idle all go through the same
// track.
void GameplayBoosterOverlayArsenalUI::PlayCannon(const char* animation) {
    if (_parts.skeletonAnimationCannon)
        _parts.skeletonAnimationCannon->SetAnimation(0, animation, false);
}

// Builds the whole show up front as one sequence, with times in seconds from its start. A is the
// cannon's appearance, P the flight of one ball and d a group's own delay, so a ball leaves at A +
// d and lands at A + d + P.
void GameplayBoosterOverlayArsenalUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::Blast;
    // With nothing to fire at, both callbacks are still handed on, so the board does not wait for
    // a sequence that is never built.
    if (!_playable) {
        RaiseAtOnce(effect, BoosterType::Arsenal, data->OnBoosterAnimationInitiated,
                    data->OnBoosterAnimationCompleted);
        return;
    }
    if (_parts.transformCannonContent)
        _parts.transformCannonContent->gameObject().SetActive(true);
    const float A = _cannonAppearDuration;
    const float P = _cannonBallPathPerDuration;
    // Read once for all shots; the arcs do not follow the muzzle if it moves later.
    const engine::Vec3 M =
        _parts.transformCannonMuzzle ? _parts.transformCannonMuzzle->position() : transform().position();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.InsertCallback(
        0, [this] { PlayCannon(Anim::BOOSTER_ARSENAL_CANNON_SKELETON_ANIMATION_APPEAR.data()); });
    if (_parts.transformCannonContent)
        sequence.Insert(0, engine::Tweens::Scale(*_parts.transformCannonContent, kCannonScale, A)
                               .SetEase(engine::Ease::InSine));
    // Ends up as the delay of the last group in the list, not the largest one, so the shrink below
    // counts on the last listed group being the last to fire.
    float lastDelay = 0;
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        const float d = _groups[i]->Delay;
        lastDelay = d;
        const engine::Vec2 T = _groups[i]->OriginTileData.Position;
        // The lead is cut off at the start of the sequence: if A + d were 0.1, the cue would come
        // at 0 instead of -0.05.
        sequence.InsertCallback(std::max(0.0f, A + d - kShotLead), [this] {
            BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterArsenalCannonPerShot);
            BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::ArsenalCannonFireBooster);
            BoosterOverlayServices::Shake(kShotShake);
            PlayCannon(Anim::BOOSTER_ARSENAL_CANNON_SKELETON_ANIMATION_FIRE.data());
        });
        GameplayBoosterArsenalCannonBallTrailVFXUI* ball = _cannonBallTrailVFXList[i];
        if (ball) {
            sequence.InsertCallback(A + d, [ball] { ball->PlayTrailVFX(); });
            engine::Transform& bt = ball->transform();
            sequence.Insert(A + d,
                            engine::Tweens::Scale(bt, kBallScale, 0.2f * P).SetEase(engine::Ease::InSine));
            // The arc's top lies halfway across and above the muzzle by half the drop to the target.
            const engine::Vec3 H{T.x + 0.5f * (M.x - T.x), M.y + 0.5f * (M.y - T.y), 0};
            engine::PathOptions options;
            options.type = engine::PathType::CubicBezier;
            options.mode = engine::PathMode::TopDown2D;
            options.resolution = 10;
            // Each curve lists its end point first and then its two control points; it starts
            // where the ball is. For the muzzle and target above, the controls are (0.3, 8.68) and
            // (0.6, 10). The second lies level with the top, so the ball arrives there flying
            // flat.
            const std::vector<engine::Vec3> rise{H,
                                                 {M.x + 0.3f * (H.x - M.x), H.y - 0.33f * (H.y - M.y), 0},
                                                 {M.x + 0.6f * (H.x - M.x), H.y, 0}};
            // The first control point is level with the top as well, which joins the two halves
            // without a kink; the second stands right above the target, so the ball comes down
            // steeply.
            const std::vector<engine::Vec3> fall{
                {T.x, T.y, 0}, {T.x - 0.6f * (T.x - H.x), H.y, 0}, {T.x, H.y - 0.66f * (H.y - T.y), 0}};
            sequence.Insert(A + d,
                            engine::Tweens::Path(bt, rise, 0.5f * P, options).SetEase(engine::Ease::OutQuad));
            // The rise eases out and the fall eases in, so the ball slows towards the top and
            // gathers speed again from there.
            sequence.Insert(A + d + 0.5f * P,
                            engine::Tweens::Path(bt, fall, 0.5f * P, options).SetEase(engine::Ease::InQuad));
        }
        GameplayBoosterArsenalCannonBallExplosionVFXUI* explosion = _cannonBallExplosionVFXList[i];
        // Added even when the explosion could not be created, so each landing keeps its sound.
        sequence.InsertCallback(A + d + P, [explosion] {
            if (explosion)
                explosion->PlayExplosionVFX();
            BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterArsenalCannonExplosion);
        });
    }
    // With delays 0, 0.1 and 0.2 and P = 0.75 the cannon shrinks from A + 0.95, the moment the
    // last ball lands.
    const float shrinkAt = lastDelay + A + P;
    if (_parts.transformCannonContent)
        sequence.Insert(shrinkAt,
                        engine::Tweens::Scale(*_parts.transformCannonContent, 1.0f, _cannonDisappearDuration)
                            .SetEase(engine::Ease::InSine));
    else
        sequence.InsertCallback(shrinkAt + _cannonDisappearDuration, [] {});
    sequence.InsertCallback(
        shrinkAt, [this] { PlayCannon(Anim::BOOSTER_ARSENAL_CANNON_SKELETON_ANIMATION_IDLE.data()); });
    // The unchecked cast rests on _playable, which is set only after the dynamic_cast in InitVFX
    // has succeeded on the same data.
    const auto* blast = static_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get());
    // Taken from the first group of the whole list, whatever its blast type, and not shifted by A:
    // with a delay of 0 the board is told at the very start, while the cannon is still growing.
    const float firstDelay = blast->MatchGroupDataList->front().Delay;
    BoosterAnimationCallback initiated = data->OnBoosterAnimationInitiated;
    sequence.InsertCallback(firstDelay, [initiated, effect] {
        if (initiated)
            initiated(effect, BoosterType::Arsenal);
    });
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    // The board hears of the completion before the overlay hides.
    sequence.OnComplete([this, completed, effect] {
        if (completed)
            completed(effect, BoosterType::Arsenal);
        Hide();
    });
    sequence.SetTarget(this);
}

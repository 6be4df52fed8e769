/*
 * Throws a duck onto a landing point, squashes and shrinks it there, then sends it sliding across
 * the blasted row. Showing the overlay resets the duck, checks in _playable that there is a row
 * and a path, and builds the two effects; playing depends on that check and lays out one tween
 * sequence. The duck's own transform carries position, turn and overall size, while the optional
 * pivot carries the squash and wobble, so the two kinds of scaling do not overwrite each other.
 * Initiated comes just before the slide, Completed at its end.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayDuckUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/boosters/BoosterOverlayScreen.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"

namespace {
using Anim = GameplayAnimationConfig;
using engine::Ease;
using engine::Tweens;
using engine::Vec3;

// The first affected set's tiles: the blasted row, first column to last.
const BoardTileDataList* Row(const GameplayBoosterOverlayDuckUIData* data) {
    // Null data and affect data of another kind both end up as a null blast here, so one test
    // covers them.
    const auto* blast =
        data ? dynamic_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get()) : nullptr;
    if (!blast || blast->AffectedDataList.empty() || !blast->AffectedDataList.front())
        return nullptr;
    const BoardTileDataList* row = blast->AffectedDataList.front()->AffectedTileDataList.get();
    // An empty row counts as no row, which lets callers use front() and back() on the result
    // without checking.
    return row && !row->empty() ? row : nullptr;
}
}  // namespace

void GameplayBoosterOverlayDuckUI::OnShow() {
    InitVFX();
}

void GameplayBoosterOverlayDuckUI::InitVFX() {
    _goingUpDuration = Anim::BOOSTER_SEQUENCE_DUCK_ANIMATION_GOINGUP_DURATION;
    _goingDownDuration = Anim::BOOSTER_SEQUENCE_DUCK_ANIMATION_GOINGDOWN_DURATION;
    _downBounceDuration = Anim::BOOSTER_SEQUENCE_DUCK_ANIMATION_DOWNBOUNCE_DURATION;
    _scaleDownDuration = Anim::BOOSTER_SEQUENCE_DUCK_ANIMATION_SCALEDOWN_DURATION;
    _slideHorizontalDuration = Anim::BOOSTER_SEQUENCE_DUCK_ANIMATION_SLIDEHORIZONTAL_DURATION;
    // Nulled before the checks, so a skipped play keeps no effect of an earlier one, and the
    // play's callbacks can test for an effect that was not made.
    _duckHideVFX = nullptr;
    _duckSlideVFX = nullptr;
    // The duck waits upright at its rest size, whatever the last play left.
    if (_parts.boosterDuckContent) {
        _parts.boosterDuckContent->SetLocalScale({DuckRestScale, DuckRestScale, DuckRestScale});
        _parts.boosterDuckContent->SetEulerAngles({0, 0, 0});
    }
    if (_parts.boosterDuckPivotContent)
        _parts.boosterDuckPivotContent->SetLocalScale({1, 1, 1});
    const auto& data = Data();
    const BoardTileDataList* row = Row(data.get());
    // No row to slide through: the play is skipped and the board resolves at once.
    _playable = row && _parts.boosterDuckContent && _parts.transformPathMiddle && _parts.transformPathEnd;
    if (!_playable)
        return;
    if ((_duckHideVFX = ViewFactory::Instantiate<GameplayBoosterDuckHideVFXUI>(
             GameplayBoosterDuckHideVFXUI::TemplateName, app::MainKey::Game, data->OverlayVFXContainer))) {
        // Placed at the end of the fall path, where the duck comes down and shrinks away.
        _duckHideVFX->SetData(
            std::make_shared<GameplayBoosterDuckHideVFXUIData>(_parts.transformPathEnd->position()));
        _duckHideVFX->Show();
    }
    if ((_duckSlideVFX = ViewFactory::Instantiate<GameplayBoosterDuckSlideVFXUI>(
             GameplayBoosterDuckSlideVFXUI::TemplateName, app::MainKey::Game, data->OverlayVFXContainer))) {
        // Centred across the safe area and level with the row; the tiles share one height, so the
        // first tile's y serves for all.
        _duckSlideVFX->SetData(std::make_shared<GameplayBoosterDuckSlideVFXUIData>(
            Vec3{BoosterOverlayScreen::SafeAreaCenterX(), row->front().Position.y, 0}));
        _duckSlideVFX->Show();
    }
}

void GameplayBoosterOverlayDuckUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::Blast;
    // Past this point the duck, both path points and the row are known to exist; the pivot and the
    // two effects are still optional.
    if (!_playable) {
        RaiseAtOnce(effect, BoosterType::Duck, data->OnBoosterAnimationInitiated,
                    data->OnBoosterAnimationCompleted);
        return;
    }
    BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterDuck);
    engine::Transform& duck = *_parts.boosterDuckContent;
    engine::Transform* pivot = _parts.boosterDuckPivotContent;
    const Vec3 B{data->BoosterPosition.x, data->BoosterPosition.y, 0};
    // The duck is brought to the button here and not on show, because the last slide left it
    // beyond the row's end.
    duck.SetPosition(B);
    const Vec3 M = _parts.transformPathMiddle->position();
    const Vec3 L = _parts.transformPathEnd->position();
    // Row() is not null here, as _playable has tested it, provided the data has not changed since
    // the show.
    const BoardTileDataList& row = *Row(data.get());
    const engine::Vec2 F = row.front().Position;
    const engine::Vec2 K = row.back().Position;
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::TopDown2D;
    options.resolution = 10;
    const std::vector<Vec3> rise{B, {B.x + 0.5f * (M.x - B.x), M.y - 0.25f * (M.y - B.y), 0}, M};
    // The fall's middle point lies a little beyond the landing point, away from the top of the throw.
    const std::vector<Vec3> fall{M, {L.x - 0.05f * (M.x - L.x), M.y - 0.25f * (M.y - L.y), 0}, L};
    const float U = _goingUpDuration, W = _goingDownDuration, N = _downBounceDuration, Q = _scaleDownDuration,
                H = _slideHorizontalDuration;
    // The throw, bounce and shrink add up to T, the moment the slide begins; everything about the
    // slide is placed relative to it.
    const float T = U + W + N + Q;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Insert(0, Tweens::Path(duck, rise, U, options).SetEase(Ease::OutQuad));
    sequence.Insert(0, Tweens::Scale(duck, DuckFlightScale, U).SetEase(Ease::InSine));
    // The duck leans to -20 degrees by the middle of the rise, swings to 10 by its top and is
    // upright again when the fall ends, so it lands level.
    sequence.Insert(0, Tweens::Rotate(duck, {0, 0, -20}, U / 2).SetEase(Ease::InSine));
    sequence.Insert(U / 2, Tweens::Rotate(duck, {0, 0, 10}, U / 2).SetEase(Ease::OutSine));
    sequence.Insert(U, Tweens::Rotate(duck, {0, 0, 0}, W).SetEase(Ease::InSine));
    sequence.Insert(U, Tweens::Path(duck, fall, W, options).SetEase(Ease::InQuad));
    // The squash on landing: flattened, stretched up, and settling.
    const float land = U + 0.9f * W;
    GameplayBoosterDuckHideVFXUI* hideVFX = _duckHideVFX;
    GameplayBoosterDuckSlideVFXUI* slideVFX = _duckSlideVFX;
    if (pivot) {
        sequence.Insert(
            land, Tweens::Scale(*pivot, Vec3{1.2f, 0.8f, 1}, N / 4).SetEase(Ease::InSine).OnStart([hideVFX] {
                if (hideVFX)
                    hideVFX->PlayHideVFX();
            }));
        sequence.Insert(land + N / 4,
                        Tweens::Scale(*pivot, Vec3{0.9f, 1.1f, 1}, N / 4).SetEase(Ease::OutSine));
        sequence.Insert(land + N / 2,
                        Tweens::Scale(*pivot, Vec3{1.05f, 0.95f, 1}, N / 4).SetEase(Ease::InSine));
        sequence.Insert(land + 3 * N / 4, Tweens::Scale(*pivot, Vec3{1, 1, 1}, N / 4).SetEase(Ease::OutSine));
    } else {
        // Without a pivot there is no squash to hang the effect on, so a plain callback plays it
        // at the same moment.
        sequence.InsertCallback(land, [hideVFX] {
            if (hideVFX)
                hideVFX->PlayHideVFX();
        });
    }
    BoosterAnimationCallback initiated = data->OnBoosterAnimationInitiated;
    engine::Transform* duckPtr = &duck;
    // The duck has shrunk to nothing when this ends at T, so its jump from the landing point to
    // the left of the row is not seen. The jump has to happen here because the slide starts from
    // that spot. Initiated is raised at the same moment, before the duck crosses the row.
    sequence.Insert(U + W + N, Tweens::Scale(duck, 0.0f, Q)
                                   .SetEase(Ease::InSine)
                                   .OnComplete([duckPtr, F, slideVFX, initiated, effect] {
                                       duckPtr->SetPosition({F.x - SlideMargin, F.y, 0});
                                       if (slideVFX)
                                           slideVFX->PlaySlideVFX();
                                       if (initiated)
                                           initiated(effect, BoosterType::Duck);
                                   }));
    // Starts and ends SlideMargin outside the row: with tiles from x = 1 to x = 9 the duck runs
    // from 1 - SlideMargin to 9 + SlideMargin, at an even speed.
    sequence.Insert(T, Tweens::Move(duck, {K.x + SlideMargin, K.y, 0}, H).SetEase(Ease::Linear));
    // Brings the duck back from scale 0 during the first quarter of the slide; without it the duck
    // would cross unseen.
    sequence.Insert(T, Tweens::Scale(duck, DuckSlideScale, H / 4));
    sequence.InsertCallback(
        T, [] { BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::DuckSlideBooster); });
    if (pivot) {
        // The wobble of a duck riding the splash.
        const Vec3 wide{1.15f, 0.95f, 1}, tall{0.95f, 1.15f, 1};
        // The six steps take 0.2, 0.2, 0.2, 0.15, 0.15 and 0.1 of H, which adds up to H. The
        // wobble therefore ends with the slide and leaves the pivot at scale 1; a changed share
        // has to be made up in another step and in the start times after it.
        sequence.Insert(T, Tweens::Scale(*pivot, wide, 0.2f * H).SetEase(Ease::InSine));
        sequence.Insert(T + 0.2f * H, Tweens::Scale(*pivot, tall, 0.2f * H).SetEase(Ease::OutSine));
        sequence.Insert(T + 0.4f * H, Tweens::Scale(*pivot, wide, 0.2f * H).SetEase(Ease::InSine));
        sequence.Insert(T + 0.6f * H, Tweens::Scale(*pivot, tall, 0.15f * H).SetEase(Ease::OutSine));
        sequence.Insert(T + 0.75f * H, Tweens::Scale(*pivot, wide, 0.15f * H).SetEase(Ease::InSine));
        sequence.Insert(T + 0.9f * H, Tweens::Scale(*pivot, Vec3{1, 1, 1}, 0.1f * H).SetEase(Ease::OutSine));
    }
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    // Runs when the slide is over, the last thing in the sequence: the shake marks the finish,
    // then Completed is reported, and hiding comes last.
    sequence.OnComplete([this, completed] {
        BoosterOverlayServices::Shake(SlideShake);
        if (completed)
            completed(BoosterEffectType::Blast, BoosterType::Duck);
        Hide();
    });
    sequence.SetTarget(this);
}

/*
 * Throws a bucket along two curved paths and bursts a splash at the landing point and on the tiles
 * to be recoloured. Showing the overlay builds the bucket and the splashes and stores the timings;
 * playing then runs one tween sequence over what was built, so a show has to come before a play.
 * The bucket pointer doubles as the sign that there is something to play: while it is null, a play
 * ends at once through RaiseAtOnce. Otherwise the end of the sequence reports Completed and hides
 * the overlay.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayColorHazeUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"

namespace {
using Anim = GameplayAnimationConfig;
}

void GameplayBoosterOverlayColorHazeUI::OnShow() {
    InitVFX();
}

GameplayBoosterColorHazeSplashVFXUI* GameplayBoosterOverlayColorHazeUI::MakeSplash(BoardTileColorType color,
                                                                                   engine::Vec3 at,
                                                                                   int power) {
    auto* splash = ViewFactory::Instantiate<GameplayBoosterColorHazeSplashVFXUI>(
        GameplayBoosterColorHazeSplashVFXUI::TemplateName, app::MainKey::Game, Data()->OverlayVFXContainer);
    // A splash that could not be made is left out of the list, so the landing callback can call
    // every entry without a null check.
    if (!splash)
        return nullptr;
    // The splash takes its durations from the members, so InitVFX has to fill them before its
    // first call here.
    splash->SetData(std::make_shared<GameplayBoosterColorHazeSplashVFXUIData>(color, at, _splashDuration,
                                                                              _splashFadeDuration, power));
    splash->Show();
    _colorhazeSplashVFXList.push_back(splash);
    return splash;
}

void GameplayBoosterOverlayColorHazeUI::InitVFX() {
    // Cleared before any early return: a show without a recolour must not leave the last play's
    // bucket or splashes for OnPlayBoosterAnimation to find.
    _colorhazeBucketVFX = nullptr;
    _colorhazeSplashVFXList.clear();
    _totalDuration = Anim::BOOSTER_SEQUENCE_ANIMATION_DURATION;
    _goingUpDuration = Anim::BOOSTER_SEQUENCE_COLORHAZE_ANIMATION_GOINGUP_DURATION;
    _goingDownDuration = Anim::BOOSTER_SEQUENCE_COLORHAZE_ANIMATION_GOINGDOWN_DURATION;
    _splashDuration = Anim::BOOSTER_SEQUENCE_COLORHAZE_ANIMATION_SPLASH_DURATION;
    _splashFadeDuration = Anim::BOOSTER_SEQUENCE_COLORHAZE_ANIMATION_SPLASHFADE_DURATION;
    const auto& data = Data();
    const auto* change =
        data ? dynamic_cast<const GameplayBoosterColorChangeAffectData*>(data->BoosterAffectData.get())
             : nullptr;
    // Only a recolour has a colour to throw: anything else is skipped and the board resolves at once.
    if (!change)
        return;
    const BoardTileColorType color = change->ColorTypeToChange;
    if ((_colorhazeBucketVFX = ViewFactory::Instantiate<GameplayBoosterColorHazeBucketVFXUI>(
             GameplayBoosterColorHazeBucketVFXUI::TemplateName, app::MainKey::Game,
             data->OverlayVFXContainer))) {
        // The two times handed over add up to _totalDuration, so a longer fade shortens the time
        // before it and not the whole.
        _colorhazeBucketVFX->SetData(std::make_shared<GameplayBoosterColorHazeBucketVFXUIData>(
            color, engine::Vec3{data->BoosterPosition.x, data->BoosterPosition.y, 0},
            _totalDuration - _splashFadeDuration, _splashFadeDuration, true));
        _colorhazeBucketVFX->Show();
    }
    // Without a path end the splash falls back to the overlay's own position; the play itself is
    // then skipped, as it needs both path points.
    const engine::Vec3 landing =
        _parts.transformPathEnd ? _parts.transformPathEnd->position() : transform().position();
    MakeSplash(color, landing - engine::Vec3{0, LandingSplashDrop, 0}, LandingSplashPower);
    for (const auto& set : change->AffectedDataList) {
        if (!set || !set->AffectedTileDataList)
            continue;
        for (const BoardTileData& tile : *set->AffectedTileDataList)
            MakeSplash(color, {tile.Position.x, tile.Position.y, 0}, TileSplashPower);
    }
}

void GameplayBoosterOverlayColorHazeUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    // The fallback gives the skipped play an effect type to report when there is no affect data to
    // read it from.
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::ColorChange;
    GameplayBoosterColorHazeBucketVFXUI* bucket = _colorhazeBucketVFX;
    // The empty callback stands for Initiated, which this booster does not raise, so a skipped
    // play reports through Completed alone, as a full one does.
    if (!bucket || !_parts.transformPathMiddle || !_parts.transformPathEnd) {
        RaiseAtOnce(effect, BoosterType::ColorHaze, {}, data->OnBoosterAnimationCompleted);
        return;
    }
    bucket->PlayBucketVFX();
    BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterColorHaze);
    const engine::Vec3 B{data->BoosterPosition.x, data->BoosterPosition.y, 0};
    const engine::Vec3 M = _parts.transformPathMiddle->position();
    const engine::Vec3 L = _parts.transformPathEnd->position();
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::TopDown2D;
    options.resolution = 10;
    // The middle point is halfway across but three quarters of the way up, which bows the path
    // above a straight line. From B = (0, 0) to M = (4, 8) it is (2, 6), where the straight line
    // would pass through (2, 4).
    const std::vector<engine::Vec3> rise{B, {B.x + 0.5f * (M.x - B.x), M.y - 0.25f * (M.y - B.y), 0}, M};
    const std::vector<engine::Vec3> fall{M, {L.x + 0.5f * (M.x - L.x), M.y - 0.25f * (M.y - L.y), 0}, L};
    const float U = _goingUpDuration;
    const float W = _goingDownDuration;
    engine::Transform& t = bucket->transform();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Insert(0, engine::Tweens::Path(t, rise, U, options).SetEase(engine::Ease::OutQuad));
    sequence.Insert(0, engine::Tweens::Scale(t, BucketFlightScale, U).SetEase(engine::Ease::InSine));
    sequence.Insert(0, engine::Tweens::LocalRotate(t, {0, 0, -360}, U, engine::RotateMode::FullTurns)
                           .SetRelative()
                           .SetEase(engine::Ease::InSine));
    sequence.Insert(U, engine::Tweens::Rotate(t, {0, 0, -180}, W).SetEase(engine::Ease::OutSine));
    sequence.Insert(U, engine::Tweens::Path(t, fall, W, options).SetEase(engine::Ease::InQuad));
    // The callback gets its own copy of the list, so clearing the member on a later show does not
    // change what this play bursts.
    std::vector<GameplayBoosterColorHazeSplashVFXUI*> splashes = _colorhazeSplashVFXList;
    // The rise has already brought the bucket to this scale at U, so this tween changes no size
    // and works as a timer: its end, at U + 0.95 * W, is the moment of landing, just before the
    // fall path finishes.
    sequence.Insert(U,
                    engine::Tweens::Scale(t, BucketFlightScale, 0.95f * W)
                        .SetEase(engine::Ease::InQuad)
                        .OnComplete([bucket, splashes] {
                            if (bucket->Data()) {
                                // The flag goes into the data first and Refresh follows, so that
                                // the bucket's view is refreshed with the new state.
                                bucket->Data()->UpdateIsBucketDown(true);
                                bucket->Refresh();
                            }
                            BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::ColorHazeSplashBooster);
                            for (GameplayBoosterColorHazeSplashVFXUI* splash : splashes)
                                splash->PlaySplashVFX();
                        }));
    // This tween holds the sequence open for _splashDuration after the fall. Without it the
    // sequence would end at U + W, and Completed and Hide would come while the splashes are still
    // bursting.
    sequence.Insert(U + W, engine::Tweens::Scale(*_parts.transformPathMiddle, 1.0f, _splashDuration));
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    // The callback is copied out of the data beforehand, and Completed is reported before the
    // overlay hides.
    sequence.OnComplete([this, completed, effect] {
        if (completed)
            completed(effect, BoosterType::ColorHaze);
        Hide();
    });
    sequence.SetTarget(this);
}

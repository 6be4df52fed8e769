/*
 * Throws a stick of TNT from the booster button to the centre of the blasted area along two joined
 * curves, and reports completion at the moment it lands. Showing the overlay stores the landing
 * point and creates the stick; playing works out the arc from the button, the landing point and
 * the screen's top edge. The stick's view pointer decides whether there is a throw at all: it
 * stays null when the effect names no area or the view can't be created.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayTNTUI.h"

#include <algorithm>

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

// The area's centre, when the effect is a blast whose first set names the tiles it starts from.
const GameplayBoosterAffectedDataWithOrigin* OriginSet(const GameplayBoosterAffectData* affect) {
    // A null effect is fine: the cast of null gives null and the test stops before the list is
    // read.
    if (!dynamic_cast<const GameplayBoosterBlastAffectData*>(affect) || affect->AffectedDataList.empty())
        return nullptr;
    return dynamic_cast<const GameplayBoosterAffectedDataWithOrigin*>(affect->AffectedDataList.front().get());
}
}  // namespace

void GameplayBoosterOverlayTNTUI::OnShow() {
    InitVFX();
}

void GameplayBoosterOverlayTNTUI::InitVFX() {
    // Cleared before the early return, so a show without an area can't throw the stick of an
    // earlier one.
    _tntVFX = nullptr;
    _goingUpDuration = Anim::BOOSTER_SEQUENCE_TNT_ANIMATION_GOINGUP_DURATION;
    _goingDownDuration = Anim::BOOSTER_SEQUENCE_TNT_ANIMATION_GOINGDOWN_DURATION;
    _tntExplosionDuration = Anim::BOOSTER_SEQUENCE_TNT_ANIMATION_EXPLOSION_DURATION;
    const auto& data = Data();
    const GameplayBoosterAffectedDataWithOrigin* origin =
        data ? OriginSet(data->BoosterAffectData.get()) : nullptr;
    // Without an area to land on there is nothing to throw: the play is skipped.
    if (!origin)
        return;
    // Kept for the play, which doesn't look at the effect again. It is meaningful only while the
    // stick exists.
    _origin = origin->GetOriginPosition();
    if ((_tntVFX = ViewFactory::Instantiate<GameplayBoosterTNTVFXUI>(
             GameplayBoosterTNTVFXUI::TemplateName, app::MainKey::Game, data->OverlayVFXContainer))) {
        _tntVFX->SetData(std::make_shared<GameplayBoosterTNTVFXUIData>(
            engine::Vec3{data->BoosterPosition.x, data->BoosterPosition.y, 0}, _tntExplosionDuration,
            Anim::BOOSTER_SEQUENCE_ANIMATION_DURATION - _tntExplosionDuration));
        _tntVFX->Show();
    }
}

void GameplayBoosterOverlayTNTUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    GameplayBoosterTNTVFXUI* tnt = _tntVFX;
    if (!tnt) {
        // The Initiated slot is left empty because this booster's data carries only a Completed
        // callback.
        RaiseAtOnce(BoosterEffectType::Blast, BoosterType::TNT, {}, completed);
        return;
    }
    tnt->PlayTNTVFX();
    BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterTNT);
    const engine::Vec2 Bp = data->BoosterPosition;
    const engine::Vec2 O = _origin;
    // The top of the arc: halfway across, a quarter of the button-to-area height above the button, but
    // never above the top of the screen, where the stick would leave the picture for a moment.
    const float b = O.x + 0.5f * (Bp.x - O.x);
    // With the button at height 6 and the area at -2, the arc wants to reach 6 + 0.25 x 8 = 8. A
    // safe area ending at 9 allows only 9 - 1.3 = 7.7, and the lower value is taken.
    const float c =
        std::min(Bp.y + 0.25f * (Bp.y - O.y), BoosterOverlayScreen::SafeAreaTopY() - ApexBelowScreenTop);
    // Each list below holds one curve as its end point followed by its two control points. The
    // start is not listed: the rise sets off from where the stick was placed, and the fall from
    // where the rise ended.
    engine::PathOptions options;
    options.type = engine::PathType::CubicBezier;
    options.mode = engine::PathMode::TopDown2D;
    options.resolution = 10;
    const std::vector<engine::Vec3> rise{
        {b, c, 0}, {Bp.x + 0.3f * (b - Bp.x), c - 0.66f * (c - Bp.y), 0}, {Bp.x + 0.6f * (b - Bp.x), c, 0}};
    // The control points next to the top, here and in the rise, lie at the top's own height, so
    // both curves are level where they meet and the join shows no kink. The last one is straight
    // above the target, which makes the stick drop in vertically. For a button at (4, 6), an area
    // at (0, -2) and a top at (2, 8), they are (1.2, 8) and (0, 1.4).
    const std::vector<engine::Vec3> fall{
        {O.x, O.y, 0}, {O.x + 0.6f * (b - O.x), c, 0}, {O.x, c - 0.66f * (c - O.y), 0}};
    const float U = _goingUpDuration;
    const float W = _goingDownDuration;
    engine::Transform& t = tnt->transform();
    engine::Sequence sequence = engine::Sequence::Create();
    // Slowing on the way up and speeding up on the way down imitates gravity. The fall must begin
    // exactly when the rise ends, as it continues from that point.
    sequence.Insert(0, engine::Tweens::Path(t, rise, U, options).SetEase(engine::Ease::OutQuad));
    sequence.Insert(U, engine::Tweens::Path(t, fall, W, options).SetEase(engine::Ease::InQuad));
    // One full clockwise turn spans both curves, so the spin doesn't pause at the top.
    sequence.Insert(0, engine::Tweens::LocalRotate(t, {0, 0, -360}, U + W, engine::RotateMode::FullTurns)
                           .SetRelative()
                           .SetEase(engine::Ease::InOutQuad));
    sequence.Insert(0, engine::Tweens::Scale(t, RiseScale, U).SetEase(engine::Ease::InSine));
    sequence.Insert(U, engine::Tweens::Scale(t, LandingScale, W).SetEase(engine::Ease::OutSine));
    // The end of the sequence is the landing, so shake and haptic belong here and come before the
    // board is told to blast. The callback captures only Completed and doesn't touch the overlay,
    // which stays shown.
    sequence.OnComplete([completed] {
        BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::TNTExplosionBooster);
        BoosterOverlayServices::Shake(LandingShake);
        if (completed)
            completed(BoosterEffectType::Blast, BoosterType::TNT);
    });
    sequence.SetTarget(this);
}

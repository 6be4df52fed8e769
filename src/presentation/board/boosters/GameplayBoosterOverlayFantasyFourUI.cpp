/*
 * Throws one bundle in two curves from the booster button onto the tile where the blast starts,
 * bounces it there and sets off its rockets. OnShow builds the bundle through InitVFX and leaves
 * the landing point, the durations and _playable in fields; OnPlayBoosterAnimation relies on them,
 * so a show has to come before each play. The flight, the bounce, the launch and the two callbacks
 * sit on one sequence, placed by sums of the stored durations.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayFantasyFourUI.h"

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
using engine::Ease;
using engine::Tweens;
using engine::Vec3;
}  // namespace

void GameplayBoosterOverlayFantasyFourUI::OnShow() {
    InitVFX();
}

// The fields are reset before the first early return, so a show that finds no landing tile cannot
// play with the bundle of an earlier show.
void GameplayBoosterOverlayFantasyFourUI::InitVFX() {
    _goingUpDuration = Anim::BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_GOINGUP_DURATION;
    _goingDownDuration = Anim::BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_GOINGDOWN_DURATION;
    _halfBounceDuration = Anim::BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_HALFBOUNCE_DURATION;
    _rocketLaunchDuration = Anim::BOOSTER_SEQUENCE_FANTASYFOUR_ANIMATION_ROCKETLAUNCH_DURATION;
    _fantasyFourRocketVFX = nullptr;
    _playable = false;
    const auto& data = Data();
    // A dynamic_cast of a null pointer gives null, so missing affect data and data of another kind
    // both end in the same early return below.
    const auto* blast =
        data ? dynamic_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get()) : nullptr;
    const auto* crossing = blast && !blast->AffectedDataList.empty()
                               ? dynamic_cast<const GameplayBoosterAffectedDataWithOrigin*>(
                                     blast->AffectedDataList.front().get())
                               : nullptr;
    // The bundle lands on the crossing's tile: without one there is nowhere on the board to land, so the
    // play is skipped and the board resolves at once.
    if (!crossing || !crossing->OriginBoosterTileDataList || crossing->OriginBoosterTileDataList->empty())
        return;
    // The origin is asked for only after its tile list is known to hold something.
    _origin = crossing->GetOriginPosition();
    _fantasyFourRocketVFX = ViewFactory::Instantiate<GameplayBoosterFantasyFourRocketVFXUI>(
        GameplayBoosterFantasyFourRocketVFXUI::TemplateName, app::MainKey::Game, data->OverlayVFXContainer);
    if (!_fantasyFourRocketVFX)
        return;
    // Set only once the bundle exists, because the play uses the bundle without testing it for
    // null.
    _playable = true;
    // The bundle starts on the button. Its two durations add up to
    // BOOSTER_SEQUENCE_ANIMATION_DURATION: the launch, and what remains of the whole without it.
    _fantasyFourRocketVFX->SetData(std::make_shared<GameplayBoosterFantasyFourRocketVFXUIData>(
        Vec3{data->BoosterPosition.x, data->BoosterPosition.y, 0}, _rocketLaunchDuration,
        Anim::BOOSTER_SEQUENCE_ANIMATION_DURATION - _rocketLaunchDuration));
    _fantasyFourRocketVFX->Show();
}

void GameplayBoosterOverlayFantasyFourUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::Blast;
    // Both callbacks are still handed on, so whoever waits for the booster is not left hanging
    // when there is nothing to throw.
    if (!_playable) {
        RaiseAtOnce(effect, BoosterType::FantasyFour, data->OnBoosterAnimationInitiated,
                    data->OnBoosterAnimationCompleted);
        return;
    }
    GameplayBoosterFantasyFourRocketVFXUI* bundle = _fantasyFourRocketVFX;
    engine::Sequence launch = bundle->PlayRocketVFX();
    BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterFantasyFour);
    const engine::Vec2 Bp = data->BoosterPosition;
    const engine::Vec2 O = _origin;
    // The arc's top lies halfway across, above the button by half its height over the crossing, but
    // never up behind the progress panel along the top of the screen, where the bundle would vanish for
    // most of its flight.
    const float mx = O.x + 0.5f * (Bp.x - O.x);
    // With the button at y 4, the crossing at y 0 and the safe area's top at y 8, the arc would
    // peak at 4 + 2 = 6, but the limit 8 - 3.4 = 4.6 wins.
    const float c =
        std::min(Bp.y + 0.5f * (Bp.y - O.y), BoosterOverlayScreen::SafeAreaTopY() - ApexBelowScreenTop);
    engine::PathOptions options;
    options.type = engine::PathType::CubicBezier;
    options.mode = engine::PathMode::TopDown2D;
    options.resolution = 10;
    // Each list gives the curve's end first and then its two control points; the start is where
    // the bundle already is. The control points next to the top share its height c, so the rise
    // ends level and the fall begins level, without a kink between them. The fall's last control
    // point stands straight above the crossing, so the bundle comes down vertically.
    const std::vector<Vec3> rise{{mx, c, 0},
                                 {Bp.x + 0.3f * (mx - Bp.x), c - 0.66f * (c - Bp.y), 0},
                                 {Bp.x + 0.6f * (mx - Bp.x), c, 0}};
    const std::vector<Vec3> fall{
        {O.x, O.y, 0}, {O.x + 0.6f * (mx - O.x), c, 0}, {O.x, c - 0.66f * (c - O.y), 0}};
    const float U = _goingUpDuration, W = _goingDownDuration, Hb = _halfBounceDuration;
    engine::Transform& t = bundle->transform();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Insert(0, Tweens::Path(t, rise, U, options).SetEase(Ease::OutQuad));
    sequence.Insert(U, Tweens::Path(t, fall, W, options).SetEase(Ease::InQuad));
    // One full turn spread over both curves, relative to the current angle, so the bundle lands at
    // the angle it started with.
    sequence.Insert(0, Tweens::LocalRotate(t, {0, 0, -360}, U + W, engine::RotateMode::FullTurns)
                           .SetRelative()
                           .SetEase(Ease::OutSine));
    sequence.Insert(0, Tweens::Scale(t, RiseScale, U).SetEase(Ease::InSine));
    sequence.Insert(U, Tweens::Scale(t, LandedScale, W).SetEase(Ease::OutSine));
    // The bounce is a swell and a return, each taking half of Hb, and it ends on LandedScale again
    // just as the launch begins.
    sequence.Insert(U + W, Tweens::Scale(t, BounceScale, Hb / 2).SetEase(Ease::InSine));
    sequence.Insert(U + W + Hb / 2, Tweens::Scale(t, LandedScale, Hb / 2).SetEase(Ease::OutSine));
    sequence.Insert(U + W + Hb, launch);
    // The callback is copied into the lambda, so raising it later does not depend on the overlay's
    // data.
    BoosterAnimationCallback initiated = data->OnBoosterAnimationInitiated;
    sequence.InsertCallback(U + W + Hb, [initiated, effect] {
        BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::FantasyFourRocketLaunchBooster);
        if (initiated)
            initiated(effect, BoosterType::FantasyFour);
    });
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    // The overlay stays shown: the rockets finish their flight on their own.
    sequence.OnComplete([completed, effect] {
        if (completed)
            completed(effect, BoosterType::FantasyFour);
    });
    sequence.SetTarget(this);
}

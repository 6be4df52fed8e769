/*
 * Plays the paint gun's turn on one engine sequence whose times are shares of three configured
 * durations: appearance, swinging and disappearance. Showing the overlay prepares everything: it
 * works out an aiming angle for each affected tile, creates a splash and a trail view for it, and
 * parks the hidden gun at the booster button. Playing then only reads those results. Splashes,
 * trails and angles sit in three lists that share one index, the firing order, so they must be
 * filled and cleared together. An empty angle list is the sign that there is nothing to play.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayPaintBallUI.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"

namespace {
using Anim = GameplayAnimationConfig;

// The gun's wobble as it arrives, each a quarter of its appearance: the angle reached and its curve.
struct Wobble {
    float angle;
    engine::Ease ease;
};
// The swings alternate in sign and shrink down to 0, so the gun is level again when aiming begins.
// The play loop runs to a literal 4 and gives each step a quarter of the appearance, so another
// entry here needs both changed.
constexpr Wobble kWobble[] = {{-5, engine::Ease::InSine},
                              {3, engine::Ease::OutSine},
                              {-2, engine::Ease::InSine},
                              {0, engine::Ease::OutSine}};
// Shares of the gun's swing time and of its disappearance.
constexpr float kPerTileShare = 0.9f;
// Together with the 0.9 for the shots this fills the swing time exactly: the gun turns to the
// first tile in the first tenth, and the last splash falls where the disappearance begins.
constexpr float kFirstAimShare = 0.1f;
constexpr float kSplashShare = 0.3f;
constexpr float kSplashFadeShare = 0.7f;
constexpr float kSplashHideShare = 0.7f;
// Must stay above the splash hide share, so that the splashes are told to leave just before the
// board may recolour. With a disappearance of 0.25 s the gap is 0.05 x 0.25 = 0.0125 s.
constexpr float kInitiatedShare = 0.75f;
// The ball lands after nine tenths of its tile's slot and the splash starts at the slot's end:
// with slots of 0.1 s, it flies for 0.09 s and waits 0.01 s.
constexpr float kTrailFlightShare = 0.9f;

engine::Transform* Gun(const GameplayBoosterOverlayPaintBallUI::Parts& parts) {
    return parts.boosterPaintBallGunContent;
}
}  // namespace

// Counter-clockwise from the x axis, between -180 and 180: (1, 1) gives 45 and (0, -1) gives -90.
// The sort by angle therefore has its seam on the negative x axis.
float GameplayBoosterOverlayPaintBallUI::GetAngleWithDirection(engine::Vec2 direction) {
    return std::atan2(direction.y, direction.x) * 180.0f / 3.14159265358979f;
}

void GameplayBoosterOverlayPaintBallUI::OnShow() {
    InitVFX();
    InitContainer();
}

// The lists are emptied before any of the early returns, so a show with unusable data can't replay
// the previous show's shots.
void GameplayBoosterOverlayPaintBallUI::InitVFX() {
    _gunAppearDuration = Anim::BOOSTER_SEQUENCE_PAINTBALL_ANIMATION_GUNAPPEAR_DURATION;
    _gunDisappearDuration = Anim::BOOSTER_SEQUENCE_PAINTBALL_ANIMATION_GUNDISAPPEAR_DURATION;
    _gunRotateDuration = Anim::BOOSTER_SEQUENCE_PAINTBALL_ANIMATION_GUNROTATE_DURATION;
    _splashDuration = kSplashShare * _gunDisappearDuration;
    _splashFadeDuration = kSplashFadeShare * _gunDisappearDuration;
    _perRotationDuration = 0;
    _paintBallSplashVFXList.clear();
    _paintBallTrailVFXList.clear();
    _tileAngleList.clear();
    const auto& data = Data();
    const auto* change =
        data ? dynamic_cast<const GameplayBoosterColorChangeAffectData*>(data->BoosterAffectData.get())
             : nullptr;
    // Only the first affected set is shot at. An effect of another kind fails the cast and ends
    // here as well.
    if (!change || change->AffectedDataList.empty() || !change->AffectedDataList.front() ||
        !change->AffectedDataList.front()->AffectedTileDataList)
        return;
    const BoardTileDataList& tiles = *change->AffectedDataList.front()->AffectedTileDataList;
    // Nothing to shoot at: the play is skipped.
    if (tiles.empty())
        return;
    // Nine tiles get a tenth of the swing time each, and more tiles make the gun faster, not the
    // play longer. The empty check above also keeps this from dividing by zero.
    _perRotationDuration = kPerTileShare * _gunRotateDuration / static_cast<float>(tiles.size());
    const engine::Transform* firing = _parts.boosterPaintBallGunAppearContent;
    // Angles are measured from the firing point and not from the button, because the gun has moved
    // there before it takes aim.
    const engine::Vec3 F = firing ? firing->position() : transform().position();
    // Shot from the largest aiming angle to the smallest, so the gun sweeps clockwise. The firing
    // order is the overlay's own: the effect's tile list stays as the rules made it.
    std::vector<float> angles;
    for (const BoardTileData& tile : tiles)
        angles.push_back(GetAngleWithDirection({tile.Position.x - F.x, tile.Position.y - F.y}));
    std::vector<std::size_t> order(tiles.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices and not tiles: angles 30, 120, 75 give the order 1, 2, 0. Being stable, it
    // keeps tiles at equal angles in the order the rules listed them.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return angles[a] > angles[b]; });
    const BoardTileColorType color = change->ColorTypeToChange;
    for (std::size_t i : order) {
        const engine::Vec3 at{tiles[i].Position.x, tiles[i].Position.y, 0};
        auto* splash = ViewFactory::Instantiate<GameplayBoosterPaintBallSplashVFXUI>(
            GameplayBoosterPaintBallSplashVFXUI::TemplateName, app::MainKey::Game, data->OverlayVFXContainer);
        auto* trail = ViewFactory::Instantiate<GameplayBoosterPaintBallTrailVFXUI>(
            GameplayBoosterPaintBallTrailVFXUI::TemplateName, app::MainKey::Game, data->OverlayVFXContainer);
        if (splash) {
            splash->SetData(std::make_shared<GameplayBoosterPaintBallSplashVFXUIData>(
                color, at, _splashDuration, _splashFadeDuration, SplashPower));
            splash->Show();
        }
        if (trail) {
            trail->SetData(
                std::make_shared<GameplayBoosterPaintBallTrailVFXUIData>(color, at, _perRotationDuration));
            trail->Show();
        }
        // Views that could not be created are stored as null on purpose. Skipping them would shift
        // the lists against each other and send later balls to the wrong tiles; the play tests
        // each entry instead.
        _paintBallSplashVFXList.push_back(splash);
        _paintBallTrailVFXList.push_back(trail);
        _tileAngleList.push_back(angles[i]);
    }
}

// Undoes what the last play left on the gun, so each play starts level, at normal size and at the
// button. The gun stays inactive until the play begins.
void GameplayBoosterOverlayPaintBallUI::InitContainer() {
    engine::Transform* gun = Gun(_parts);
    if (!gun)
        return;
    gun->SetRotation(engine::Quat::Identity());
    gun->SetLocalScale({1, 1, 1});
    if (Data())
        gun->SetPosition({Data()->BoosterPosition.x, Data()->BoosterPosition.y, 0});
    gun->gameObject().SetActive(false);
}

void GameplayBoosterOverlayPaintBallUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::ColorChange;
    // Copied so that the sequence's callbacks own what they call and need nothing from the
    // overlay's data later.
    BoosterAnimationCallback initiated = data->OnBoosterAnimationInitiated;
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    engine::Transform* gun = Gun(_parts);
    // Without targets or a gun no sequence is built. Both callbacks are handed on, since the board
    // waits for them to resolve the booster.
    if (_tileAngleList.empty() || !gun) {
        RaiseAtOnce(effect, BoosterType::Paintball, initiated, completed);
        return;
    }
    BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterPaintBallGunAppear);
    gun->gameObject().SetActive(true);
    const float A = _gunAppearDuration;
    const float X = _gunDisappearDuration;
    const float R = _gunRotateDuration;
    const float p = _perRotationDuration;
    const engine::Transform* firing = _parts.boosterPaintBallGunAppearContent;
    const engine::Vec3 F = firing ? firing->position() : gun->position();
    const engine::Vec3 B{data->BoosterPosition.x, data->BoosterPosition.y, 0};
    engine::Sequence sequence = engine::Sequence::Create();
    // Move and growth take only the first half of the appearance. The wobble runs through all of
    // it, so its last two steps play with the gun already in place.
    sequence.Insert(0, engine::Tweens::Move(*gun, F, A / 2).SetEase(engine::Ease::InQuad));
    sequence.Insert(0, engine::Tweens::Scale(*gun, GunFiringScale, A / 2).SetEase(engine::Ease::InSine));
    for (int k = 0; k < 4; ++k)
        sequence.Insert(
            static_cast<float>(k) * A / 4,
            engine::Tweens::Rotate(*gun, {0, 0, kWobble[k].angle}, A / 4).SetEase(kWobble[k].ease));
    // The gun points at the first tile before the shots start, so the first swing in the loop
    // below merely holds this angle for one slot.
    sequence.Insert(A, engine::Tweens::Rotate(*gun, {0, 0, _tileAngleList.front()}, kFirstAimShare * R)
                           .SetEase(engine::Ease::OutSine));
    // Without a barrel part the balls leave from the gun's own position. The position is read when
    // each shot fires, as the gun keeps turning.
    engine::Transform* muzzle =
        _parts.boosterPaintBallGunBarrelContent ? _parts.boosterPaintBallGunBarrelContent : gun;
    for (std::size_t i = 0; i < _tileAngleList.size(); ++i) {
        const float at = A + kFirstAimShare * R + static_cast<float>(i) * p;
        const float angle = _tileAngleList[i];
        sequence.Insert(at, engine::Tweens::Rotate(*gun, {0, 0, angle}, p).SetEase(engine::Ease::Linear));
        // Every swing bends the whole timeline.
        sequence.SetEase(engine::Ease::OutSine);
        engine::Ref<GameplayBoosterPaintBallTrailVFXUI> trail = _paintBallTrailVFXList[i];
        // The trail is tested when the shot fires, not when it is queued, as the view may be gone
        // by then. Sound and haptic come first, so a missing trail still gives an audible shot.
        sequence.InsertCallback(at, [trail, angle, muzzle] {
            BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterPaintBallGunPerShot);
            BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::PaintBallGunFireBooster);
            if (!trail)
                return;
            trail->transform().SetEulerAngles({0, 0, angle});
            trail->transform().SetPosition(muzzle->position());
            trail->PlayTrailVFX();
        });
        // After the shot above has put the ball at the muzzle: equal times play in the order given.
        if (GameplayBoosterPaintBallTrailVFXUI* ball = trail.get())
            if (GameplayBoosterPaintBallSplashVFXUI* target = _paintBallSplashVFXList[i])
                sequence.Insert(at, engine::Tweens::Move(ball->transform(), target->transform().position(),
                                                         kTrailFlightShare * p)
                                        .SetEase(engine::Ease::InSine));
        engine::Ref<GameplayBoosterPaintBallSplashVFXUI> splash = _paintBallSplashVFXList[i];
        // The end of this slot is also the start of the next, so a tile splashes as the following
        // ball is fired.
        sequence.InsertCallback(at + p, [splash] {
            if (splash)
                splash->PlaySplashVFX();
        });
    }
    // The first half of the disappearance spins the gun in two half turns, ending at -360, which
    // is level again. The second half shrinks it and takes it home.
    sequence.Insert(A + R, engine::Tweens::Rotate(*gun, {0, 0, -180}, X / 4).SetEase(engine::Ease::InSine));
    sequence.Insert(A + R + X / 4,
                    engine::Tweens::Rotate(*gun, {0, 0, -360}, X / 4).SetEase(engine::Ease::OutSine));
    sequence.Insert(A + R + X / 2, engine::Tweens::Scale(*gun, 1.0f, X / 2).SetEase(engine::Ease::InSine));
    sequence.Insert(A + R + X / 2, engine::Tweens::Move(*gun, B, X / 2).SetEase(engine::Ease::OutSine));
    // A copy of its own for the callback: the member list holds plain pointers and is cleared by
    // the next show, while these references are tested before use.
    std::vector<engine::Ref<GameplayBoosterPaintBallSplashVFXUI>> splashes(_paintBallSplashVFXList.begin(),
                                                                           _paintBallSplashVFXList.end());
    sequence.InsertCallback(A + R + kSplashHideShare * X, [splashes] {
        for (const auto& splash : splashes)
            if (splash)
                splash->PlayHideVFX();
    });
    sequence.InsertCallback(A + R + kInitiatedShare * X, [initiated, effect] {
        if (initiated)
            initiated(effect, BoosterType::Paintball);
    });
    // Completed is raised while the overlay is still shown, and hiding comes last.
    sequence.OnComplete([this, completed, effect] {
        if (completed)
            completed(effect, BoosterType::Paintball);
        Hide();
    });
    sequence.SetTarget(this);
}

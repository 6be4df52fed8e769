/*
 * Throws a bomb from its start point to the middle of the blast area and then leaves the explosion
 * to an animator. One sequence covers the swell, throw, fall and pop; its completion reports to
 * the board and starts the "Blast" clip. The clip's finished event, subscribed to on show, then
 * resets the bomb and hides the overlay. That reset matters to the next play, which throws from
 * wherever the bomb stands.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayBombUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "services/audio/AudioClipNames.h"

namespace {
using Anim = GameplayAnimationConfig;
constexpr float kSwell = 1.1f;
// Height of the throw's top above the bomb's start, in world units, whatever the target's height.
constexpr float kApexHeight = 6.0f;
constexpr float kLandedScale = 0.5f;
constexpr float kPopScale = 1.5f;
constexpr float kPopDuration = 0.2f;
constexpr float kExplosionShake = 1.0f;

// The target: the mean of the origin tiles of the first affected set; none for any other effect.
std::optional<engine::Vec2> Target(const GameplayBoosterAffectData* affect) {
    if (!affect || affect->AffectedDataList.empty())
        return std::nullopt;
    // The cast gives null for a set that carries no origin tiles, which counts as having no
    // target.
    const auto* set =
        dynamic_cast<const GameplayBoosterAffectedDataWithOrigin*>(affect->AffectedDataList.front().get());
    if (!set || !set->OriginBoosterTileDataList || set->OriginBoosterTileDataList->empty())
        return std::nullopt;
    return set->GetOriginPosition();
}
}  // namespace

void GameplayBoosterOverlayBombUI::OnShow() {
    if (_parts.goContent)
        _parts.goContent->SetActive(false);
    if (_parts.transformBooster)
        _parts.transformBooster->gameObject().SetActive(false);
    if (_parts.spriteRendererBooster)
        _parts.spriteRendererBooster->gameObject().SetActive(false);
    // The flag keeps a repeated show without a hide in between from adding the handler twice,
    // which would run the reset and Hide twice for one clip.
    if (_parts.animViewControllerBooster && !_subscribed) {
        _parts.animViewControllerBooster->AnimationFinishedEvent.Add(
            this, &GameplayBoosterOverlayBombUI::OnBoosterAnimationFinished);
        _subscribed = true;
    }
}

// Undoes the subscription and clears the flag, so the next show subscribes again.
void GameplayBoosterOverlayBombUI::OnHide() {
    if (_parts.animViewControllerBooster && _subscribed)
        _parts.animViewControllerBooster->AnimationFinishedEvent.Remove(
            this, &GameplayBoosterOverlayBombUI::OnBoosterAnimationFinished);
    _subscribed = false;
}

void GameplayBoosterOverlayBombUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    const std::optional<engine::Vec2> target = Target(data->BoosterAffectData.get());
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::Blast;
    if (!target || !_parts.transformBooster) {
        // This overlay's data has no Initiated callback, so an empty one is passed; the completion
        // still goes out and the board can carry on.
        RaiseAtOnce(effect, BoosterType::Bomb, {}, data->OnBoosterAnimationCompleted);
        return;
    }
    if (_parts.spriteRendererBooster)
        _parts.spriteRendererBooster->gameObject().SetActive(true);
    _parts.transformBooster->gameObject().SetActive(true);
    if (_parts.goContent)
        _parts.goContent->SetActive(true);

    const float S = Anim::BOOSTER_SCALE_ANIMATION_DURATION;
    const float D = Anim::BOOSTER_DROP_ANIMATION_DURATION;
    const engine::Vec2 O = *target;
    engine::Transform& bomb = *_parts.transformBooster;
    // The throw starts from the bomb's current position; OnShow does not set it, so it is the one
    // left by the last reset or by the scene.
    const engine::Vec3 B = bomb.position();
    // The top of the throw: its x adds the two, so a bomb starting at x 0 rises above the target column.
    const engine::Vec3 H{O.x + B.x, B.y + kApexHeight, 0};
    engine::PathOptions options;
    options.type = engine::PathType::CubicBezier;
    options.mode = engine::PathMode::SideScroll2D;
    options.resolution = 10;
    // End point first, then the two controls. From B (0, -4) to O (2, -1) the top H is (2, 2) and
    // the controls are (0.6, -1.96) and (1.2, 2), so the bomb shoots up steeply and levels out.
    const std::vector<engine::Vec3> thrown{
        H, {B.x + 0.3f * (H.x - B.x), H.y - 0.66f * (H.y - B.y), 0}, {B.x + 0.6f * (H.x - B.x), H.y, 0}};
    // In the same example all x values are 2, so the bomb drops straight down onto the target.
    const std::vector<engine::Vec3> fall{
        {O.x, O.y, 0}, {O.x - 0.6f * (O.x - H.x), H.y, 0}, {O.x, H.y - 0.66f * (H.y - O.y), 0}};

    engine::Sequence sequence = engine::Sequence::Create();
    sequence.InsertCallback(0, [] { BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterBomb); });
    // The swell takes nine tenths of S and the return to normal size the last tenth, so the bomb
    // is at scale 1 when the throw begins.
    sequence.Insert(0, engine::Tweens::Scale(bomb, kSwell, 0.9f * S));
    sequence.Insert(0.9f * S, engine::Tweens::Scale(bomb, 1.0f, 0.1f * S));
    sequence.Insert(
        S,
        engine::Tweens::Path(bomb, thrown, 0.35f * D, options).SetEase(engine::Ease::InSine).OnStart([&bomb] {
            // Clears what is left of the swell and any tilt just as the throw starts, so that the
            // relative spin sets out from zero.
            bomb.SetLocalScale({1, 1, 1});
            bomb.SetLocalEulerAngles({0, 0, 0});
        }));
    // One whole turn over the full flight D, rise and fall together. An end angle of -360 looks
    // the same as 0, hence the mode that counts full turns.
    sequence.Insert(S, engine::Tweens::LocalRotate(bomb, {0, 0, -360}, D, engine::RotateMode::FullTurns)
                           .SetRelative()
                           .SetEase(engine::Ease::InCubic));
    // The rise takes 35% of D and the fall the other 65%; the shrink to half size runs exactly
    // alongside the fall.
    sequence.Insert(S + 0.35f * D,
                    engine::Tweens::Path(bomb, fall, 0.65f * D, options).SetEase(engine::Ease::InCubic));
    sequence.Insert(S + 0.35f * D,
                    engine::Tweens::Scale(bomb, kLandedScale, 0.65f * D).SetEase(engine::Ease::InCubic));
    // The pop follows the landing and is the sequence's last tween, so its end sets off the
    // explosion.
    sequence.Insert(S + D,
                    engine::Tweens::Scale(bomb, kPopScale, kPopDuration).SetEase(engine::Ease::InExpo));
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    // Does not hide the overlay: the clip started here still has to be seen, and hiding waits for
    // its finished event. The board is told now, so its blast runs alongside the clip.
    sequence.OnComplete([this, completed, effect] {
        BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::BombExplosionBooster);
        BoosterOverlayServices::Shake(kExplosionShake);
        if (_parts.goContent)
            _parts.goContent->SetActive(false);
        if (_parts.spriteRendererBooster)
            _parts.spriteRendererBooster->gameObject().SetActive(false);
        if (_parts.animatorBooster)
            _parts.animatorBooster->Play(BlastState);
        if (completed)
            completed(effect, BoosterType::Bomb);
    });
    sequence.SetTarget(this);
}

void GameplayBoosterOverlayBombUI::OnBoosterAnimationFinished(app::AnimViewController*,
                                                              const framework::ZEventArgs&) {
    if (_parts.animatorBooster)
        _parts.animatorBooster->Rebind();
    if (_parts.transformBooster) {
        _parts.transformBooster->gameObject().SetActive(false);
        // At scale 0 the next play's swell grows the bomb out of nothing.
        _parts.transformBooster->SetLocalScale({0, 0, 0});
        // Without a start point the bomb stays where it landed, and the next throw begins there.
        if (_parts.transformBoosterStartPosition)
            _parts.transformBooster->SetPosition(_parts.transformBoosterStartPosition->position());
    }
    Hide();
}

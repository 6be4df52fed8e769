/*
 * Moves a glow along with a switched tile, either one way or there and back, then destroys the
 * object. Init picks the timings from AllowSwitchBack, and OnShow uses them to start the glow
 * tweens and, separately, the move. When the move completes, a short timer leaves time for the
 * glows to die down before Finish hides and destroys the object. Without data OnShow goes straight
 * to Finish.
 */
#include "presentation/board/effects/BoardTileSwitchVFXUI.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/effects/BoardFxSprites.h"

namespace {
using Anim = GameplayAnimationConfig;
using engine::Ease;
using engine::Tweens;
constexpr float kSingle = Anim::BOARD_TILE_SWITCH_SINGLE_MOVE_SEQUENCE_DURATION;
constexpr float kDouble = Anim::BOARD_TILE_SWITCH_DOUBLE_MOVE_SEQUENCE_DURATION;
const std::string kBack = PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME;
const std::string kFront = PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME;
}  // namespace

engine::GameObject* BoardTileSwitchVFXUI::BuildTemplate() {
    engine::GameObject* root = engine::GameObject::Create(TemplateName);
    Parts parts;
    parts.softGlow = BoardFxSprites::Add(&root->transform(), "SoftGlow", BoardFxSprites::SoftGlow, kBack, 10);
    parts.hardGlow =
        BoardFxSprites::Add(&root->transform(), "HardGlow", BoardFxSprites::HardGlow, kFront, 60);
    parts.starsGlow =
        BoardFxSprites::Add(&root->transform(), "StarsGlow", BoardFxSprites::Sparkle, kFront, 61);
    root->AddComponent<BoardTileSwitchVFXUI>()->SetParts(parts);
    return root;
}

void BoardTileSwitchVFXUI::Init() {
    // Missing data counts as a one-way switch, so Init can run before OnShow has checked for data.
    const bool back = Data() && Data()->AllowSwitchBack;
    _softGlowLifetime = back ? kDouble : kSingle;
    // On a switch back the stars wait for 70% of a single move: if that move took 0.2 s, they
    // would start at 0.14 s. One way, they start at once.
    _starsGlowStartDelay = back ? 0.7f * kSingle : 0.0f;
    if (_parts.softGlow)
        _parts.softGlow->SetSortingLayerName(kBack);
    if (_parts.hardGlow)
        _parts.hardGlow->SetSortingLayerName(kFront);
    if (_parts.starsGlow)
        _parts.starsGlow->SetSortingLayerName(kFront);
}

void BoardTileSwitchVFXUI::OnShow() {
    Init();
    if (!Data()) {
        Finish();
        // Finish has just destroyed the object, so nothing below may run.
        return;
    }
    const BoardTileSwitchVFXUIData& data = *Data();
    // Only x and y come from the data; the object keeps its own z, so the move never changes its
    // depth.
    const engine::Vec3 z{0, 0, transform().position().z};
    const engine::Vec3 target{data.TargetPosition.x, data.TargetPosition.y, z.z};
    const engine::Vec3 home{data.DefaultPosition.x, data.DefaultPosition.y, z.z};

    // The glows themselves, drawn over the move.
    if (_parts.softGlow) {
        _parts.softGlow->SetColor(BoardFxSprites::White(0.85f));
        _parts.softGlow->transform().SetLocalScale({0.8f, 0.8f, 1});
        // The fade spans the move's length plus kHardGlowDuration, so it is longer than the move
        // itself.
        Tweens::Fade(*_parts.softGlow, 0.0f, _softGlowLifetime + kHardGlowDuration).SetEase(Ease::InQuad);
    }
    if (_parts.hardGlow) {
        _parts.hardGlow->SetColor(BoardFxSprites::White(0.75f));
        _parts.hardGlow->transform().SetLocalScale({0.45f, 0.45f, 1});
        Tweens::Scale(_parts.hardGlow->transform(), 0.7f, _softGlowLifetime).SetEase(Ease::OutQuad);
        Tweens::Fade(*_parts.hardGlow, 0.0f, _softGlowLifetime + kHardGlowDuration).SetEase(Ease::InCubic);
    }
    if (_parts.starsGlow) {
        // Alpha 0 keeps the stars unseen until their start delay has passed.
        _parts.starsGlow->SetColor(BoardFxSprites::White(0.0f));
        _parts.starsGlow->transform().SetLocalScale({0.2f, 0.2f, 1});
        engine::Sequence stars = engine::Sequence::Create();
        stars.SetTarget(_parts.starsGlow);
        stars.Insert(_starsGlowStartDelay, Tweens::Fade(*_parts.starsGlow, 1.0f, 0.08f));
        stars.Insert(_starsGlowStartDelay, Tweens::Scale(_parts.starsGlow->transform(), 0.55f, 0.2f));
        stars.Insert(_starsGlowStartDelay,
                     Tweens::LocalRotate(_parts.starsGlow->transform(), {0, 0, 90}, kStarsGlowDuration));
        // The fade-in takes 0.08 s and the fade-out starts at 0.12 s, so the stars stay at full
        // brightness for 0.04 s between the two.
        stars.Insert(_starsGlowStartDelay + 0.12f, Tweens::Fade(*_parts.starsGlow, 0.0f, kStarsGlowDuration));
    }

    engine::Sequence move = engine::Sequence::Create();
    move.SetTarget(this);
    // The way back starts exactly when the way out ends: with kDouble at 0.4 and no delay, out
    // runs from 0 to 0.2 s and back from 0.2 to 0.4 s. InSine followed by OutSine makes the glow
    // fastest at the turn, so it doesn't pause there.
    if (data.AllowSwitchBack) {
        move.Insert(data.Delay, Tweens::Move(transform(), target, kDouble / 2).SetEase(Ease::InSine));
        move.Insert(data.Delay + kDouble / 2,
                    Tweens::Move(transform(), home, kDouble / 2).SetEase(Ease::OutSine));
    } else {
        move.Insert(data.Delay, Tweens::Move(transform(), target, kSingle).SetEase(Ease::OutSine));
    }
    // Then the longer of the hard glow and the stars dies down, and the glow is gone.
    const float linger = std::max(kHardGlowDuration, kStarsGlowDuration);
    move.OnComplete([this, linger] {
        // An otherwise empty sequence serves as the timer. It needs its own target, because the
        // one set on the move doesn't carry over and OnHide kills by target.
        engine::Sequence::Create().SetTarget(this).InsertCallback(linger, [this] { Finish(); });
    });
}

void BoardTileSwitchVFXUI::Finish() {
    // Hide must come before Destroy: it leads to OnHide, which kills the tweens whose callbacks
    // hold this pointer.
    Hide();
    engine::GameObject::Destroy(&gameObject());
}

void BoardTileSwitchVFXUI::OnHide() {
    engine::Tweens::Kill(this);
}

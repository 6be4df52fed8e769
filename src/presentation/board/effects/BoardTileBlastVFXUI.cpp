/*
 * Plays a pooled burst made of three glows and two sets of dust, all driven by one sequence.
 * BuildTemplate creates the renderers once and leaves the object inactive. Each OnShow then resets
 * their colour, scale and dust position, inserts the tweens after the data's delay and ends with a
 * callback that hides the object. OnHide kills whatever is still tied to this object, so a reused
 * burst starts afresh.
 */
#include "presentation/board/effects/BoardTileBlastVFXUI.h"

#include <cmath>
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
// Orders within a layer: the square glow takes 10 on the back layer, while on the front layer the
// flash takes 60, the ring 61 and the dust 62, so dust is drawn over ring and ring over flash.
constexpr int kBehindTile = 10;
constexpr int kOverTile = 60;
const std::string kBack = PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME;
const std::string kFront = PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME;
}  // namespace

engine::GameObject* BoardTileBlastVFXUI::BuildTemplate(BoardTileColorType color) {
    engine::GameObject* root = engine::GameObject::Create(TemplateName);
    engine::Transform* at = &root->transform();
    Parts parts;
    parts.backSquareGlow =
        BoardFxSprites::Add(at, "BackSquareGlow", BoardFxSprites::SquareGlow, kBack, kBehindTile);
    parts.frontHardGlow =
        BoardFxSprites::Add(at, "FrontHardGlow", BoardFxSprites::HardGlow, kFront, kOverTile);
    parts.frontCircleGlow =
        BoardFxSprites::Add(at, "FrontCircleGlow", BoardFxSprites::Ring, kFront, kOverTile + 1);
    for (int i = 0; i < kDustCount; ++i) {
        parts.frontDustGlow[static_cast<std::size_t>(i)] = BoardFxSprites::Add(
            at, "FrontDustGlow" + std::to_string(i), BoardFxSprites::Sparkle, kFront, kOverTile + 2);
        parts.frontDustGlowWithGravity[static_cast<std::size_t>(i)] =
            BoardFxSprites::Add(at, "FrontDustGlowWithGravity" + std::to_string(i), BoardFxSprites::Sparkle,
                                kFront, kOverTile + 2);
    }
    root->AddComponent<BoardTileBlastVFXUI>()->SetParts(parts);
    // The pool of a colour keeps bursts of that colour until a tile kind says otherwise at show.
    for (engine::SpriteRenderer* r : {parts.backSquareGlow, parts.frontHardGlow, parts.frontCircleGlow})
        r->SetColor(BoardFxSprites::Tint(color));
    root->SetActive(false);
    return root;
}

void BoardTileBlastVFXUI::Init() {
    if (_parts.backSquareGlow)
        _parts.backSquareGlow->SetSortingLayerName(kBack);
    for (engine::SpriteRenderer* r : {_parts.frontHardGlow, _parts.frontCircleGlow})
        if (r)
            r->SetSortingLayerName(kFront);
    for (const Dust* dust : {&_parts.frontDustGlow, &_parts.frontDustGlowWithGravity})
        for (engine::SpriteRenderer* r : *dust)
            if (r)
                r->SetSortingLayerName(kFront);
}

void BoardTileBlastVFXUI::OnShow() {
    Init();
    const float delay = Data() ? Data()->Delay : 0.0f;
    const BoardTileColorType color =
        Data() && Data()->ConfigData ? Data()->ConfigData->TileColorType : BoardTileColorType::Red;
    engine::RandomSource& random = BoardFxSprites::Random();
    engine::Sequence sequence = engine::Sequence::Create();
    // The target is what lets OnHide find and kill this sequence.
    sequence.SetTarget(this);
    // Sets a glow's start values at once and queues its growth and fade for after the delay. The
    // reset matters on reuse, because the last play left the glow at its end scale with alpha 0. A
    // missing renderer is skipped.
    auto flash = [&](engine::SpriteRenderer* r, float alpha, float from, float to, float duration,
                     Ease ease) {
        if (!r)
            return;
        r->SetColor(BoardFxSprites::Tint(color, alpha));
        r->transform().SetLocalScale({from, from, 1});
        sequence.Insert(delay, Tweens::Scale(r->transform(), to, duration).SetEase(ease));
        sequence.Insert(delay, Tweens::Fade(*r, 0.0f, duration).SetEase(Ease::InQuad));
    };
    // The square glow barely grows, from 0.62 to 0.7, while its alpha falls from 0.85 to 0 in 0.35
    // s; the ring opens widest and lasts longest of the three, at 0.45 s.
    flash(_parts.backSquareGlow, 0.85f, 0.62f, 0.7f, 0.35f, Ease::OutQuad);
    flash(_parts.frontHardGlow, 1.0f, 0.3f, 0.95f, 0.3f, Ease::OutCubic);
    flash(_parts.frontCircleGlow, 0.9f, 0.25f, 1.05f, 0.45f, Ease::OutCubic);
    // Dust: flung out of the cell; the heavier half arcs down as it fades.
    for (int gravity = 0; gravity < 2; ++gravity) {
        const Dust& dust = gravity ? _parts.frontDustGlowWithGravity : _parts.frontDustGlow;
        for (engine::SpriteRenderer* r : dust) {
            if (!r)
                continue;
            // A full turn in radians, so dust may leave in any direction.
            const float angle = random.Range(0.0f, 6.2831853f);
            const float reach = random.Range(0.7f, 1.3f);
            // Falling dust lives longer, which gives its arc time to show.
            const float life = gravity ? random.Range(0.6f, 0.9f) : random.Range(0.35f, 0.55f);
            const float size = random.Range(0.18f, 0.32f);
            r->SetColor(gravity ? BoardFxSprites::Tint(color) : BoardFxSprites::White());
            // Back to the centre, since the previous burst left this speck where its flight ended.
            r->transform().SetLocalPosition({0, 0, 0});
            r->transform().SetLocalScale({size, size, 1});
            const engine::Vec3 out{std::cos(angle) * reach, std::sin(angle) * reach, 0};
            // X and Y are separate tweens so that each can have its own ease; with falling dust
            // the sideways motion slows while the drop gathers speed, and that bends the path.
            sequence.Insert(delay, Tweens::LocalMoveX(r->transform(), out.x, life).SetEase(Ease::OutQuad));
            // The 1.2 drop outweighs nearly any upward throw: straight up with reach 1.0 ends at
            // -0.2, and even the longest reach of 1.3 ends only 0.1 above the centre.
            if (gravity)
                sequence.Insert(delay,
                                Tweens::LocalMoveY(r->transform(), out.y - 1.2f, life).SetEase(Ease::InQuad));
            else
                sequence.Insert(delay,
                                Tweens::LocalMoveY(r->transform(), out.y, life).SetEase(Ease::OutQuad));
            sequence.Insert(delay, Tweens::Fade(*r, 0.0f, life).SetEase(Ease::InCubic));
        }
    }
    // Dust lives 0.9 s at most, so the tweens are over before the burst's full second is up and
    // the object hides.
    sequence.InsertCallback(delay + Anim::BOARD_TILE_BLAST_VFX_DURATION, [this] { Hide(); });
}

void BoardTileBlastVFXUI::OnHide() {
    // Without this, a burst hidden early would keep its pending callback, which could then hide
    // the object during its next show.
    engine::Tweens::Kill(this);
}

/*
 * Flies one icon with its glows from the blasted cell to the booster button and fades it there,
 * all driven by a single sequence started on show. BuildTemplate makes the parts and hands them
 * over through SetParts; OnShow calls Init first, since a previous flight leaves the icon
 * transparent and the trail glow switched off. The tweens move the root, so icon and glows travel
 * together. Every sequence, nested ones included, is targeted at this component, which lets OnHide
 * stop them with one Kill.
 */
#include "presentation/board/effects/BoosterTileBlastVFXUI.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/effects/BoardFxSprites.h"
#include "services/assets/GroupAssetSource.h"
#include "services/assets/MainKey.h"

namespace {
using Anim = GameplayAnimationConfig;
using engine::Ease;
using engine::Tweens;
constexpr float D = Anim::BOOSTER_TILE_BLAST_TRAIL_VFX_DURATION;
const std::string kOverlay = PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME;
// The lowest of four consecutive orders: soft glow, trail glow, icon, then the flash on top at
// kOrder + 3.
constexpr int kOrder = PresentationConfig::GAMEPLAY_OVERLAY_SORTING_ORDER + 10;

const char* ColorName(BoardTileColorType color) {
    switch (color) {
        case BoardTileColorType::Red:
            return "Red";
        case BoardTileColorType::Green:
            return "Green";
        case BoardTileColorType::Blue:
            return "Blue";
        case BoardTileColorType::Yellow:
            return "Yellow";
        case BoardTileColorType::Purple:
            return "Purple";
        case BoardTileColorType::Orange:
            return "Orange";
    }
    // Reached for a value outside the six cases, so the sprite name is still built from a real
    // string.
    return "Red";
}

// The medium plain tile of the colour, as the board shows it.
std::string MediumDefaultBoardTileSprite(BoardTileColorType color) {
    // Blue gives "Image_BoardTile_Default_Blue_Medium".
    return std::string("Image_BoardTile_Default_") + ColorName(color) + "_Medium";
}
}  // namespace

// The glows take their tint from this colour once, here; the icon gets no picture until Init reads
// the colour from the show's data.
engine::GameObject* BoosterTileBlastVFXUI::BuildTemplate(BoardTileColorType color) {
    engine::GameObject* root = engine::GameObject::Create(TemplateName);
    engine::Transform* at = &root->transform();
    Parts parts;
    parts.trailSoftGlow =
        BoardFxSprites::Add(at, "TrailSoftGlow", BoardFxSprites::SoftGlow, kOverlay, kOrder);
    parts.trailGlow = BoardFxSprites::Add(at, "TrailGlow", BoardFxSprites::HardGlow, kOverlay, kOrder + 1);
    parts.frontHardGlow =
        BoardFxSprites::Add(at, "FrontHardGlow", BoardFxSprites::HardGlow, kOverlay, kOrder + 3);
    engine::GameObject* icon = engine::GameObject::Create("ImgBoosterTile", at);
    parts.imgBoosterTile = icon->AddComponent<engine::SpriteRenderer>();
    parts.imgBoosterTile->SetSortingLayerName(kOverlay);
    parts.imgBoosterTile->SetSortingOrder(kOrder + 2);
    parts.trailSoftGlow->SetColor(BoardFxSprites::Tint(color, 0.6f));
    parts.trailGlow->SetColor(BoardFxSprites::Tint(color, 0.9f));
    parts.frontHardGlow->SetColor(BoardFxSprites::Tint(color));
    parts.trailSoftGlow->transform().SetLocalScale({0.9f, 0.9f, 1});
    parts.trailGlow->transform().SetLocalScale({0.7f, 0.7f, 1});
    root->AddComponent<BoosterTileBlastVFXUI>()->SetParts(parts);
    root->SetActive(false);
    return root;
}

// Puts back everything a flight changes, so the same object can be shown again. Without data or
// without its config the tile counts as Red.
void BoosterTileBlastVFXUI::Init() {
    const BoardTileColorType color =
        Data() && Data()->ConfigData ? Data()->ConfigData->TileColorType : BoardTileColorType::Red;
    if (_parts.imgBoosterTile) {
        // When no sprite is found the icon keeps the picture it already has.
        if (engine::SpritePtr sprite =
                app::GroupAssetSource::GetSprite(MediumDefaultBoardTileSprite(color), app::MainKey::Game))
            _parts.imgBoosterTile->SetSprite(engine::AssetSprites::Get(sprite));
        _parts.imgBoosterTile->SetAlpha(1);
        _parts.imgBoosterTile->transform().SetLocalScale({0.6f, 0.6f, 1});
    }
    // The flash starts at 0.7 D and so ends at 1.2 D. With D at 0.8 s that is 0.96 s, before the
    // hide at 0.8 + 0.3 = 1.1 s.
    _frontHardGlowLifetime = 0.5f * D;
    for (engine::SpriteRenderer* r : {_parts.frontHardGlow, _parts.trailGlow, _parts.trailSoftGlow})
        if (r)
            r->SetSortingLayerName(kOverlay);
    if (_parts.trailGlow)
        _parts.trailGlow->gameObject().SetActive(true);
    if (_parts.trailSoftGlow)
        _parts.trailSoftGlow->gameObject().SetActive(true);
    // The flash stays off until the icon begins to fade.
    if (_parts.frontHardGlow)
        _parts.frontHardGlow->gameObject().SetActive(false);
}

void BoosterTileBlastVFXUI::OnShow() {
    Init();
    const float delay = Data() ? Data()->Delay : 0.0f;
    // The target's position is read once, below, before the delay has run; a button that moves
    // later is not followed.
    engine::Transform* target = Data() ? Data()->TargetTransform.get() : nullptr;
    const engine::Vec2 jitter = BoardFxSprites::Random().InsideUnitCircle();
    const engine::Vec3 here = transform().position();
    const engine::Vec3 drift{here.x + jitter.x, here.y + jitter.y, here.z};
    const engine::Vec3 to = target ? target->position() : kFallbackTarget;
    // The curve's control points lie straight above the start and straight below the end, each 44%
    // of the height away. From y -2 to y 1.2, d is 1.408 and the controls sit at y -0.592 and
    // -0.208. A target below the start makes d negative, which mirrors the curve.
    const float d = 0.44f * (to.y - drift.y);
    engine::PathOptions path;
    path.type = engine::PathType::CubicBezier;
    path.mode = engine::PathMode::SideScroll2D;
    path.resolution = 10;

    engine::Sequence sequence = engine::Sequence::Create();
    sequence.SetTarget(this);
    sequence.Insert(delay, Tweens::Move(transform(), drift, 0.4f * D).SetEase(Ease::InBack));
    sequence.Insert(
        0.4f * D + delay,
        Tweens::Path(transform(), {to, {drift.x, drift.y + d, to.z}, {to.x, to.y - d, to.z}}, 0.5f * D, path)
            .SetEase(Ease::InBack, 0.1f * D));
    if (_parts.imgBoosterTile) {
        // The fade overlaps the last 0.2 D of the flight and runs 0.1 D past the arrival.
        sequence.Insert(
            0.7f * D + delay,
            Tweens::Fade(*_parts.imgBoosterTile, 0.0f, 0.3f * D).SetEase(Ease::Linear).OnStart([this] {
                if (_parts.trailGlow)
                    _parts.trailGlow->gameObject().SetActive(false);
                if (_parts.frontHardGlow) {
                    _parts.frontHardGlow->gameObject().SetActive(true);
                    _parts.frontHardGlow->SetAlpha(1);
                    _parts.frontHardGlow->transform().SetLocalScale({0.4f, 0.4f, 1});
                    // A sequence of its own, because it is created while the outer one is already
                    // running; it needs the same target to be caught by the Kill in OnHide.
                    engine::Sequence flash = engine::Sequence::Create();
                    flash.SetTarget(this);
                    flash.Insert(
                        0, Tweens::Scale(_parts.frontHardGlow->transform(), 1.0f, _frontHardGlowLifetime));
                    flash.Insert(0, Tweens::Fade(*_parts.frontHardGlow, 0.0f, _frontHardGlowLifetime));
                }
            }));
    }
    // Hiding waits for the soft glow's lifetime after the last tween has ended.
    sequence.OnComplete([this] {
        engine::Sequence::Create().SetTarget(this).InsertCallback(kTrailSoftGlowLifetime, [this] { Hide(); });
    });
}

void BoosterTileBlastVFXUI::OnHide() {
    // Also drops a pending hide callback, which would otherwise cut short the next show of this
    // object.
    engine::Tweens::Kill(this);
}

/*
 * Flashes a highlight over a tile and a soft glow behind it, fading both out over one shared
 * lifetime before hiding. BuildTemplate makes the two renderers and leaves the object inactive for
 * later shows. OnShow calls Init for the lifetime, resets both glows and puts their tweens on a
 * single sequence, which OnHide kills.
 */
#include "presentation/board/effects/BoardTileMatchVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/effects/BoardFxSprites.h"

namespace {
using Anim = GameplayAnimationConfig;
// Over the tile picture (order 50) and behind it.
constexpr int kOverTile = 60;
constexpr int kBehindTile = 10;
}  // namespace

engine::GameObject* BoardTileMatchVFXUI::BuildTemplate() {
    engine::GameObject* root = engine::GameObject::Create(TemplateName);
    auto* soft = BoardFxSprites::Add(&root->transform(), "SoftGlow", BoardFxSprites::SoftGlow,
                                     PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME, kBehindTile);
    auto* highlight = BoardFxSprites::Add(&root->transform(), "HighlightGlow", BoardFxSprites::HardGlow,
                                          PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME, kOverTile);
    // SetParts takes the highlight first and the soft glow second, the reverse of the order they
    // are created in; both have the same type, so a swap would compile.
    root->AddComponent<BoardTileMatchVFXUI>()->SetParts(highlight, soft);
    root->SetActive(false);
    return root;
}

void BoardTileMatchVFXUI::Init() {
    // The field starts at 0, so Init must run before OnShow uses it as the length of the tweens
    // and the time of the hide.
    _highlightGlowLifetime = Anim::BOARD_TILE_MATCH_VFX_DURATION;
    if (_softGlowVFXRenderer)
        _softGlowVFXRenderer->SetSortingLayerName(PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME);
}

void BoardTileMatchVFXUI::OnShow() {
    Init();
    const float delay = Data() ? Data()->Delay : 0.0f;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.SetTarget(this);
    if (_highlightGlowVFX) {
        // Colour and scale are set afresh because the last play ended with alpha 0 and the
        // highlight grown to 0.85.
        _highlightGlowVFX->SetColor(BoardFxSprites::White(0.95f));
        _highlightGlowVFX->transform().SetLocalScale({0.55f, 0.55f, 1});
        sequence.Insert(delay,
                        engine::Tweens::Scale(_highlightGlowVFX->transform(), 0.85f, _highlightGlowLifetime)
                            .SetEase(engine::Ease::OutQuad));
        sequence.Insert(delay, engine::Tweens::Fade(*_highlightGlowVFX, 0.0f, _highlightGlowLifetime)
                                   .SetEase(engine::Ease::InQuad));
    }
    if (_softGlowVFXRenderer) {
        _softGlowVFXRenderer->SetColor(BoardFxSprites::White(0.8f));
        _softGlowVFXRenderer->transform().SetLocalScale({0.75f, 0.75f, 1});
        // The soft glow keeps its scale and only fades, for as long as the highlight does.
        sequence.Insert(delay, engine::Tweens::Fade(*_softGlowVFXRenderer, 0.0f, _highlightGlowLifetime));
    }
    // Tweens and hide share one end: with Delay 0.1 and a life of 0.15 both fall at 0.25 s.
    sequence.InsertCallback(delay + _highlightGlowLifetime, [this] { Hide(); });
}

void BoardTileMatchVFXUI::OnHide() {
    // Also drops the pending hide callback if the object is hidden before its time.
    engine::Tweens::Kill(this);
}

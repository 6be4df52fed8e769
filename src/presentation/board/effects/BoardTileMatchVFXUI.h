#pragma once
// The flash on every tile of a move's first match: a bright highlight with a soft glow behind the tile,
// over in the match flash's 0.15 s, after which it goes back to its pool.
#include <memory>

#include "engine/anim/Tween.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BoardTileMatchVFXUIData final : public framework::ZBehaviourData {
public:
    float Delay = 0;
};

class BoardTileMatchVFXUI final : public framework::ZBehaviour<BoardTileMatchVFXUIData> {
public:
    static constexpr const char* TemplateName = "BoardTileMatchVFXUI";
    static engine::GameObject* BuildTemplate();

    void SetParts(engine::SpriteRenderer* highlightGlow, engine::SpriteRenderer* softGlow) {
        _highlightGlowVFX = highlightGlow;
        _softGlowVFXRenderer = softGlow;
    }
    // The preparation the show does: the highlight's life and the glow's layer.
    void Init();
    float HighlightGlowLifetime() const { return _highlightGlowLifetime; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::SpriteRenderer* _highlightGlowVFX = nullptr;
    engine::SpriteRenderer* _softGlowVFXRenderer = nullptr;
    float _highlightGlowLifetime = 0;
};

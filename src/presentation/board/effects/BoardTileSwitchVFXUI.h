#pragma once
// The glow that follows a swiped tile: a soft glow behind the tiles, a hard glow and a twinkle of stars
// over them, moving with the tile to its new cell (0.2 s), or to the neighbour and back (0.4 s) when the
// swap is refused. Made for one swipe from its object template and destroyed when its glow has died down.
#include "engine/core/Math.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BoardTileSwitchVFXUIData final : public framework::ZBehaviourData {
public:
    BoardTileSwitchVFXUIData(engine::Vec2 targetPosition, engine::Vec2 defaultPosition, bool allowSwitchBack,
                             float delay)
        : TargetPosition(targetPosition),
          DefaultPosition(defaultPosition),
          AllowSwitchBack(allowSwitchBack),
          Delay(delay) {}
    engine::Vec2 TargetPosition;
    engine::Vec2 DefaultPosition;
    bool AllowSwitchBack = false;
    float Delay = 0;
};

class BoardTileSwitchVFXUI final : public framework::ZBehaviour<BoardTileSwitchVFXUIData> {
public:
    static constexpr const char* TemplateName = "BoardTileSwitchVFXUI";
    // How long the hard glow and the stars keep glowing once the glow has arrived.
    static constexpr float kHardGlowDuration = 0.25f;
    static constexpr float kStarsGlowDuration = 0.3f;

    static engine::GameObject* BuildTemplate();

    struct Parts {
        engine::SpriteRenderer* softGlow = nullptr;
        engine::SpriteRenderer* hardGlow = nullptr;
        engine::SpriteRenderer* starsGlow = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& Renderers() const { return _parts; }

    // The preparation the show does: the glows' lives and layers.
    void Init();
    float SoftGlowLifetime() const { return _softGlowLifetime; }
    float StarsGlowStartDelay() const { return _starsGlowStartDelay; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    void Finish();

    Parts _parts;
    float _softGlowLifetime = 0;
    float _starsGlowStartDelay = 0;
};

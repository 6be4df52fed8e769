#pragma once
// A small icon of a blasted tile of the booster's colour flying to the booster button of the progress
// display: it drifts off the cell (0.32 s), flies a Bezier curve to the button (0.4 s) in a glowing trail,
// fades out over the last 0.24 s with a flash at the button, and goes back to its pool once the glow has
// died down. Without a button to fly to (the progress display not drawn) it flies to where the button
// stands on the play screen.
#include <memory>

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class BoosterTileBlastVFXUIData final : public framework::ZBehaviourData {
public:
    BoosterTileBlastVFXUIData(std::shared_ptr<const BoardTileScriptableConfigData> configData,
                              engine::Transform* targetTransform, float delay)
        : ConfigData(std::move(configData)), TargetTransform(targetTransform), Delay(delay) {}
    std::shared_ptr<const BoardTileScriptableConfigData> ConfigData;
    // May be none.
    engine::Ref<engine::Transform> TargetTransform;
    float Delay = 0;
};

class BoosterTileBlastVFXUI final : public framework::ZBehaviour<BoosterTileBlastVFXUIData> {
public:
    static constexpr const char* TemplateName = "BoosterTileBlastVFXUI";
    // The glow that stays at the button after the icon has faded.
    static constexpr float kTrailSoftGlowLifetime = 0.3f;
    // Where the booster button stands on the play screen, in world units, when it is not drawn.
    static constexpr engine::Vec3 kFallbackTarget{-3.9f, 1.2f, 0};

    static engine::GameObject* BuildTemplate(BoardTileColorType color);

    struct Parts {
        engine::SpriteRenderer* frontHardGlow = nullptr;
        engine::SpriteRenderer* trailGlow = nullptr;
        engine::SpriteRenderer* trailSoftGlow = nullptr;
        engine::SpriteRenderer* imgBoosterTile = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& Renderers() const { return _parts; }

    // The preparation the show does: the tile's picture, the glows' layers and which of them shows.
    void Init();
    float FrontHardGlowLifetime() const { return _frontHardGlowLifetime; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
    float _frontHardGlowLifetime = 0;
};

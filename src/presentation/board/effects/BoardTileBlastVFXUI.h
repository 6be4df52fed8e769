#pragma once
// The burst on a plain blasted tile, in the tile's colour: a square glow behind the cell, a hard flash, a
// ring opening out, and dust flung out of the cell, some of it falling. It shows for the burst's 1.0 s and
// then goes back to the pool of its colour.
#include <array>
#include <memory>

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BoardTileBlastVFXUIData final : public framework::ZBehaviourData {
public:
    BoardTileBlastVFXUIData(std::shared_ptr<const BoardTileScriptableConfigData> configData, float delay)
        : ConfigData(std::move(configData)), Delay(delay) {}
    std::shared_ptr<const BoardTileScriptableConfigData> ConfigData;
    float Delay = 0;
};

class BoardTileBlastVFXUI final : public framework::ZBehaviour<BoardTileBlastVFXUIData> {
public:
    static constexpr const char* TemplateName = "BoardTileBlastVFXUI";
    static constexpr int kDustCount = 4;
    using Dust = std::array<engine::SpriteRenderer*, kDustCount>;

    static engine::GameObject* BuildTemplate(BoardTileColorType color);

    struct Parts {
        engine::SpriteRenderer* backSquareGlow = nullptr;
        engine::SpriteRenderer* frontHardGlow = nullptr;
        Dust frontDustGlow{};
        Dust frontDustGlowWithGravity{};
        engine::SpriteRenderer* frontCircleGlow = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& Renderers() const { return _parts; }
    // The preparation the show does: the renderers' layers.
    void Init();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};

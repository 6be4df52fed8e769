#pragma once
// The explosion of a blasting bomb tile: a square glow over the cells the bomb clears, a hard flash, dust
// clouds (one of them sinking), a shock ring and a star. It shakes the camera and carries the bomb's
// haptics, and is gone a second after it shows.
#include <memory>

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "engine/anim/Tween.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastServices.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace presentation {

class BoardTileBombBlastVFXUIData final : public framework::ZBehaviourData {
public:
    BoardTileBombBlastVFXUIData(std::shared_ptr<const BombBoardTileScriptableConfigData> configData,
                                engine::Transform* targetTransform, float delay)
        : ConfigData(std::move(configData)), TargetTransform(targetTransform), Delay(delay) {}
    // The bomb's kind; none when the blasted tile is no bomb.
    std::shared_ptr<const BombBoardTileScriptableConfigData> ConfigData;
    // The player's horse; the explosion itself does not use it.
    engine::Transform* TargetTransform;
    float Delay;
};

class BoardTileBombBlastVFXUI final : public framework::ZBehaviour<BoardTileBombBlastVFXUIData> {
public:
    struct Parts {
        engine::SpriteRenderer* backSquareGlow = nullptr;
        engine::SpriteRenderer* frontHardGlow = nullptr;
        engine::SpriteRenderer* frontDustGlow = nullptr;
        engine::SpriteRenderer* frontDustGlowWithGravity = nullptr;
        engine::SpriteRenderer* frontCircleGlow = nullptr;
        engine::SpriteRenderer* star = nullptr;
    };
    void SetParts(Parts parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetServices(std::shared_ptr<const BoardSpecialTileBlastServices> services) {
        _services = std::move(services);
    }

    void Init();
    void AddEvents() {}
    void RemoveEvents() {}

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void Prepare();
    const BoardSpecialTileBlastServices& Services() const;

    Parts _parts;
    std::shared_ptr<const BoardSpecialTileBlastServices> _services;
    engine::Sequence _sequence;
};

}  // namespace presentation

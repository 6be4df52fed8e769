#pragma once
// A blasted tile sucked into the storm: a copy of the tile's picture that waits `Delay`, flies to the
// storm's centre over `Duration` (speeding up) and is gone when it arrives.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterStormTileVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterStormTileVFXUIData(engine::Vec3 position, engine::Vec3 targetPosition,
                                      std::shared_ptr<engine::Sprite> boardTileImage, engine::Vec3 tileScale,
                                      float delay, float duration)
        : Position(position),
          TargetPosition(targetPosition),
          BoardTileImage(std::move(boardTileImage)),
          TileScale(tileScale),
          Delay(delay),
          Duration(duration) {}
    engine::Vec3 Position;
    engine::Vec3 TargetPosition;
    std::shared_ptr<engine::Sprite> BoardTileImage;
    // The tile's size on screen, so the copy covers the tile exactly.
    engine::Vec3 TileScale;
    float Delay;
    float Duration;
};

class GameplayBoosterStormTileVFXUI final : public framework::ZBehaviour<GameplayBoosterStormTileVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterStormTileVFXUI";

    struct Parts {
        engine::SpriteRenderer* imgBoardTile = nullptr;
        engine::GameObject* goStormTileVFX = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void PlayStormTileVFX();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};

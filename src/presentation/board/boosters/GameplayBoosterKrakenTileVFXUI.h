#pragma once
// A tile on the board's edge caught by a kraken's arm: a copy of the tile's picture that, after
// `Delay`, pops in four quick squeezes of `ScaleDuration` / 4 each, and is gone `TotalDuration` after
// its start, whether or not its squeezes are over.
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterKrakenTileVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterKrakenTileVFXUIData(engine::Vec3 position, std::shared_ptr<engine::Sprite> boardTileImage,
                                       engine::Vec3 tileScale, float delay, float scaleDuration,
                                       float totalDuration)
        : Position(position),
          BoardTileImage(std::move(boardTileImage)),
          TileScale(tileScale),
          Delay(delay),
          ScaleDuration(scaleDuration),
          TotalDuration(totalDuration) {}
    engine::Vec3 Position;
    std::shared_ptr<engine::Sprite> BoardTileImage;
    // The tile's size on screen, so the copy covers the tile exactly.
    engine::Vec3 TileScale;
    float Delay;
    float ScaleDuration;
    float TotalDuration;
};

class GameplayBoosterKrakenTileVFXUI final
    : public framework::ZBehaviour<GameplayBoosterKrakenTileVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterKrakenTileVFXUI";

    struct Parts {
        engine::SpriteRenderer* imgBoardTile = nullptr;
        engine::GameObject* goTileVFX = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void PlayKrakenTileVFX();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitContainer();
    void InitTransform();
    void InitImages();
    void InitVFX();

    Parts _parts;
    std::vector<engine::ParticleSystem::MainModule*> _vfxMainModuleList;
};

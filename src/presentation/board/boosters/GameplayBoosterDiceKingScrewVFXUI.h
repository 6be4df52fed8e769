#pragma once
// One lightning strike of the dice king, from where the die landed to a tile it blasts: a spark runs
// from the die to the tile, and when it arrives the tile flashes and the jagged bolt between them lights
// up, its texture crawling along it. The bolt's line is worked out when the strike shows (it stops one
// step short of the tile); the strike goes Duration after it is played, Delay included.
#include <memory>

#include "data/config/board/IBoardTileConfigDataLookup.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "framework/core/ZBehaviour.h"

namespace engine {
class GameObject;
class LineRenderer;
class Renderer;
}  // namespace engine

class GameplayBoosterDiceKingScrewVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterDiceKingScrewVFXUIData(BoardTileConfigDataPtr configData, engine::Vec3 startPosition,
                                          engine::Vec3 endPosition, float duration, float delay)
        : ConfigData(std::move(configData)),
          StartPosition(startPosition),
          EndPosition(endPosition),
          Duration(duration),
          Delay(delay) {}
    // The struck tile's kind; kept with the strike, the look does not depend on it.
    BoardTileConfigDataPtr ConfigData;
    engine::Vec3 StartPosition;
    engine::Vec3 EndPosition;
    float Duration;
    float Delay;
};

class GameplayBoosterDiceKingScrewVFXUI final
    : public framework::ZBehaviour<GameplayBoosterDiceKingScrewVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterDiceKingScrewVFXUI";
    static constexpr int SegmentsCount = 33;
    // The lit bolt's crawl: a whole number from 10 to 14.
    static constexpr int ScrollSpeedMin = 10;
    static constexpr int ScrollSpeedMax = 14;

    struct Parts {
        engine::LineRenderer* lineRenderer = nullptr;
        engine::Renderer* softTrailVFX = nullptr;
        engine::Renderer* thunderParticlesVFX = nullptr;
        engine::Renderer* starVFX = nullptr;
        engine::Renderer* electricVFX = nullptr;
        engine::GameObject* goTrailVFX = nullptr;  // the running spark
        engine::GameObject* goScrewVFX = nullptr;  // the bolt's line
        engine::GameObject* goHitVFX = nullptr;    // the flash on the tile
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    const engine::MaterialPropertyBlock& PropertyBlock() const { return _lineRenderPropertyBlock; }

    void PlayScrewVFX();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitMaterial();
    void InitLineRenderer();
    void InitVFX();
    void InitContainer();

    Parts _parts;
    int _segmentsCount = SegmentsCount;
    engine::MaterialPropertyBlock _lineRenderPropertyBlock;
};

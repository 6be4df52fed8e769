#pragma once
// One electric bolt of a thunder tile to a tile it strikes: a spark flies from the thunder tile to the
// struck tile, and when it lands the struck tile flashes and the jagged bolt between the two lights up,
// its texture crawling along it. The bolt's line is worked out once, when it shows; it is gone a second
// after it shows.
#include <memory>
#include <vector>

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastServices.h"

namespace engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace presentation {

class BoardSpecialTileThunderBlastScrewVFXUIData final : public framework::ZBehaviourData {
public:
    BoardSpecialTileThunderBlastScrewVFXUIData(
        std::shared_ptr<const BoardTileScriptableConfigData> configData, engine::Vec3 startPosition,
        engine::Vec3 endPosition, float delay)
        : ConfigData(std::move(configData)),
          StartPosition(startPosition),
          EndPosition(endPosition),
          Delay(delay) {}
    std::shared_ptr<const BoardTileScriptableConfigData> ConfigData;
    engine::Vec3 StartPosition;
    engine::Vec3 EndPosition;
    float Delay;
};

class BoardSpecialTileThunderBlastScrewVFXUI final
    : public framework::ZBehaviour<BoardSpecialTileThunderBlastScrewVFXUIData> {
public:
    static constexpr int kSegmentsCount = 33;
    static constexpr const char* ScrollSpeedProperty = "_ScrollSpeed";
    // How far the bolt strays sideways at most, and the range of its roughness (how quickly it wanders).
    static constexpr float kAmplitude = 0.4f;
    static constexpr float kRoughnessMin = 0.08f;
    static constexpr float kRoughnessMax = 0.13f;
    // The crawl of the lit bolt's texture: a whole number from 10 to 14.
    static constexpr int kScrollSpeedMin = 10;
    static constexpr int kScrollSpeedMax = 14;

    // The bolt's points from start towards end: point i at i / count of the way, pushed sideways by the
    // noise at roughness x i. The last point stops one step short of the end; a bolt of no length
    // keeps every point on the start.
    static std::vector<engine::Vec3> BoltPoints(engine::Vec3 start, engine::Vec3 end, float roughness,
                                                int count = kSegmentsCount);

    struct Parts {
        engine::LineRenderer* line = nullptr;
        engine::SpriteRenderer* softTrail = nullptr;
        engine::SpriteRenderer* thunderParticles = nullptr;
        engine::SpriteRenderer* star = nullptr;
        engine::SpriteRenderer* electric = nullptr;
        engine::GameObject* trail = nullptr;  // the travelling spark
        engine::GameObject* hit = nullptr;    // the flash on the struck tile
    };
    void SetParts(Parts parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetServices(std::shared_ptr<const BoardSpecialTileBlastServices> services) {
        _services = std::move(services);
    }
    const engine::MaterialPropertyBlock& PropertyBlock() const { return _propertyBlock; }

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
    void OnSparkArrived();
    const BoardSpecialTileBlastServices& Services() const;

    Parts _parts;
    std::shared_ptr<const BoardSpecialTileBlastServices> _services;
    engine::MaterialPropertyBlock _propertyBlock;
    engine::Sequence _sequence;
    engine::Sequence _lifetime;
};

}  // namespace presentation

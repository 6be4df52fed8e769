#pragma once
// The storm the storm overlay grows over the blasted area: swirling cloud bands, smoke and waves.
// PlayStormVFX switches it on, sets its bands whirling and removes it after `Duration`.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZBehaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

class GameplayBoosterStormVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterStormVFXUIData(engine::Vec3 position, float duration)
        : Position(position), Duration(duration) {}
    engine::Vec3 Position;
    // Seconds the storm lives from its play.
    float Duration;
};

class GameplayBoosterStormVFXUI final : public framework::ZBehaviour<GameplayBoosterStormVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterStormVFXUI";

    // A piece that whirls: a picture shown in frames, each turned a little further, over the part of a
    // turn after which the picture repeats.
    struct Whirl {
        engine::SpriteRenderer* renderer = nullptr;
        std::vector<std::shared_ptr<engine::Sprite>> frames;
        // Seconds the frames take to go round once.
        float period = 1;
    };
    struct Parts {
        engine::Renderer* vfxRendererSmoke = nullptr;
        engine::Renderer* vfxRendererStorm = nullptr;
        engine::Renderer* vfxRendererWaves = nullptr;
        engine::GameObject* goStormVFX = nullptr;
        // The pieces that whirl while the storm plays.
        std::vector<Whirl> whirls;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void PlayStormVFX();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};

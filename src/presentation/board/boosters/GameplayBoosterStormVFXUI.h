#pragma once
// The storm the storm overlay grows over the blasted area: swirling cloud bands, smoke and waves.
// PlayStormVFX switches it on, sets its bands whirling and removes it after `Duration`.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"

namespace engine {
class GameObject;
class Transform;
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

    struct Whirl {
        engine::Transform* transform = nullptr;
        // Seconds a full turn takes; clockwise when positive.
        float turn = 1;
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

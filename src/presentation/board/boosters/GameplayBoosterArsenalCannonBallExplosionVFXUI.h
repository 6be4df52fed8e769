#pragma once
// Where a cannonball lands: smoke, a glow, the hit, a shock wave, sparks and waves, waiting off until
// the ball arrives. Once played it goes when the longest of its six effects is over.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterArsenalCannonBallExplosionVFXUIData final : public framework::ZBehaviourData {
public:
    explicit GameplayBoosterArsenalCannonBallExplosionVFXUIData(engine::Vec3 position) : Position(position) {}
    engine::Vec3 Position;
};

class GameplayBoosterArsenalCannonBallExplosionVFXUI final
    : public framework::ZBehaviour<GameplayBoosterArsenalCannonBallExplosionVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterArsenalCannonBallExplosionVFXUI";

    struct Parts {
        // Smoke, glow background, hit, shock wave, noise, waves.
        std::vector<engine::ParticleSystem*> systems;
        std::vector<engine::Renderer*> renderers;
        engine::GameObject* goExplosionVFX = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void PlayExplosionVFX();
    // How long the explosion shows once played.
    float TotalDuration() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
    std::vector<engine::ParticleSystem::MainModule*> _vfxMainModuleList;
};

#pragma once
// Where a firecracker lands: a glow, the hit, a shock wave, sparks and waves, waiting off until the
// firecracker arrives. Once played it goes when the longest of its five effects is over.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterFirecrackersExplosionVFXUIData final : public framework::ZBehaviourData {
public:
    explicit GameplayBoosterFirecrackersExplosionVFXUIData(engine::Vec3 position) : Position(position) {}
    engine::Vec3 Position;
};

class GameplayBoosterFirecrackersExplosionVFXUI final
    : public framework::ZBehaviour<GameplayBoosterFirecrackersExplosionVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterFirecrackersExplosionVFXUI";

    struct Parts {
        // Glow background, hit, shock wave, noise, waves.
        std::vector<engine::ParticleSystem*> systems;
        std::vector<engine::Renderer*> renderers;
        engine::GameObject* goExplosionVFX = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void PlayExplosionVFX();
    // How long the explosion shows once played.
    float GetVFXTotalDuration() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
    std::vector<engine::ParticleSystem::MainModule*> _vfxMainModuleList;
};

#pragma once
// The fantasy-four's bundle of four rockets held by a lock piece. The overlay throws the whole bundle;
// at the launch the rockets fire their flames and shoot off right, left, up and down while the lock pops
// up and drops away. The bundle goes once the launch is over and its flames and smoke have died down.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"

namespace engine {
class Transform;
}

class GameplayBoosterFantasyFourRocketVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterFantasyFourRocketVFXUIData(engine::Vec3 position, float duration, float delay)
        : Position(position), Duration(duration), Delay(delay) {}
    engine::Vec3 Position;
    // Seconds of the launch.
    float Duration;
    // When the launch comes in the overlay's play; kept with the bundle, the overlay times it.
    float Delay;
};

class GameplayBoosterFantasyFourRocketVFXUI final
    : public framework::ZBehaviour<GameplayBoosterFantasyFourRocketVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterFantasyFourRocketVFXUI";
    // How far the rockets fly and the lock drops, in the bundle's own units.
    static constexpr float RocketTravel = 50;
    static constexpr float LockPop = 5;
    static constexpr float LockDrop = 55;

    struct Parts {
        engine::ParticleSystem* vfxFlames = nullptr;
        engine::ParticleSystem* vfxSmoke = nullptr;
        std::vector<engine::Renderer*> vfxRendererFlamesList;
        std::vector<engine::Renderer*> vfxRendererSmokeList;
        engine::GameObject* goFantasyFourRocketVFX = nullptr;
        std::vector<engine::GameObject*> goRocketPartVFXList;
        engine::Transform* transformRocketRight = nullptr;
        engine::Transform* transformRocketLeft = nullptr;
        engine::Transform* transformRocketUp = nullptr;
        engine::Transform* transformRocketDown = nullptr;
        engine::Transform* transformRocketLock = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Shows the bundle's rockets and builds their launch, to be run by the caller; the bundle hides and
    // goes GetVFXTotalDuration() after the launch has ended.
    engine::Sequence PlayRocketVFX();
    // The longest life of the flames and smoke: start delay and lifetime.
    float GetVFXTotalDuration() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitContainer();
    void InitTransform();
    void InitVFX();

    Parts _parts;
    std::vector<engine::ParticleSystem::MainModule*> _vfxMainModuleList;
};

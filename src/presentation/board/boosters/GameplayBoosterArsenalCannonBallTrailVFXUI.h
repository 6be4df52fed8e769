#pragma once
// One cannonball in flight with its smoke: it waits at the muzzle until the overlay fires it, then
// shows the ball and its trail; the ball goes out when its flight time is over, and the object goes
// once the last of its smoke has faded. The overlay moves and scales it.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterArsenalCannonBallTrailVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterArsenalCannonBallTrailVFXUIData(engine::Vec3 position, float duration)
        : Position(position), Duration(duration) {}
    engine::Vec3 Position;
    // Flight time in seconds.
    float Duration;
};

class GameplayBoosterArsenalCannonBallTrailVFXUI final
    : public framework::ZBehaviour<GameplayBoosterArsenalCannonBallTrailVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterArsenalCannonBallTrailVFXUI";

    struct Parts {
        engine::ParticleSystem* vfxSmokeTrail = nullptr;
        engine::ParticleSystem* vfxSmokePuff = nullptr;
        engine::Renderer* vfxRendererSmokeTrail = nullptr;
        engine::Renderer* vfxRendererSmokePuff = nullptr;
        engine::GameObject* goTrailVFX = nullptr;
        engine::GameObject* goCannonBall = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void PlayTrailVFX();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};

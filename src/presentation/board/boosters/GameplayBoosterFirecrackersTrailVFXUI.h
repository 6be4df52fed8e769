#pragma once
// One firecracker in flight: the stick with its burning fuse, a soft trail, stars and flames behind it.
// It waits off at its start until played, and goes Duration seconds after that.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterFirecrackersTrailVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterFirecrackersTrailVFXUIData(engine::Vec3 position, engine::Vec3 scale, float duration)
        : Position(position), Scale(scale), Duration(duration) {}
    engine::Vec3 Position;
    engine::Vec3 Scale;
    // Seconds the firecracker lives once played.
    float Duration;
};

class GameplayBoosterFirecrackersTrailVFXUI final
    : public framework::ZBehaviour<GameplayBoosterFirecrackersTrailVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterFirecrackersTrailVFXUI";

    struct Parts {
        engine::Renderer* vfSoftTrail = nullptr;
        engine::Renderer* vfxStar = nullptr;
        engine::Renderer* vfxFlames = nullptr;
        engine::GameObject* goTrailVFX = nullptr;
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

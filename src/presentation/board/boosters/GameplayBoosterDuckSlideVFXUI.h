#pragma once
// The splash of water the duck slides through along its row: water thrown up across the row, a glow,
// bubbles bursting from the surface and flying. It waits off until the slide starts; once played it goes
// when the flying bubbles are over.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterDuckSlideVFXUIData final : public framework::ZBehaviourData {
public:
    explicit GameplayBoosterDuckSlideVFXUIData(engine::Vec3 position) : Position(position) {}
    engine::Vec3 Position;
};

class GameplayBoosterDuckSlideVFXUI final : public framework::ZBehaviour<GameplayBoosterDuckSlideVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterDuckSlideVFXUI";

    struct Parts {
        engine::ParticleSystem* vfxBubblesFly = nullptr;
        engine::Renderer* vfxRendererGlow = nullptr;
        engine::Renderer* vfxRendererBubblesLandBurst = nullptr;
        engine::Renderer* vfxRendererSplashWater = nullptr;
        engine::Renderer* vfxRendererSurfaceWater = nullptr;
        std::vector<engine::Renderer*> vfxRendererBubblesFlyList;
        std::vector<engine::Renderer*> vfxRendererBubblesFloorList;
        std::vector<engine::Renderer*> vfxRendererSplashList;
        engine::GameObject* goDuckHideVFX = nullptr;  // the effect's container
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void PlaySlideVFX();
    // How long the effect shows once played.
    float TotalDuration() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};

#pragma once
// Where the thrown duck lands and vanishes: a pop and a burst of bubbles, waiting off until the duck
// squashes onto the landing point. Once played it goes when both bursts are over.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterDuckHideVFXUIData final : public framework::ZBehaviourData {
public:
    explicit GameplayBoosterDuckHideVFXUIData(engine::Vec3 position) : Position(position) {}
    engine::Vec3 Position;
};

class GameplayBoosterDuckHideVFXUI final : public framework::ZBehaviour<GameplayBoosterDuckHideVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterDuckHideVFXUI";

    struct Parts {
        engine::ParticleSystem* vfxBubblesPop = nullptr;
        engine::ParticleSystem* vfxPop = nullptr;
        engine::Renderer* vfxRendererGlow = nullptr;
        engine::Renderer* vfxRendererSpark = nullptr;
        engine::Renderer* vfxRendererBubbles = nullptr;
        engine::Renderer* vfxRendererSmoke = nullptr;
        std::vector<engine::Renderer*> vfxRendererBubblesPopList;
        std::vector<engine::Renderer*> vfxRendererPopList;
        engine::GameObject* goDuckHideVFX = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void PlayHideVFX();
    // How long the effect shows once played: the bubbles' time and the pop's, one after the other.
    float TotalDuration() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};

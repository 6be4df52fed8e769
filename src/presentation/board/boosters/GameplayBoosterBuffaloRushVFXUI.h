#pragma once
// One herd of buffaloes for one blasted row: the buffaloes stand one behind another, each a little to
// the right of the one before, and run with their dust trails once the overlay sets the herd off. They
// stop after Duration; the herd goes once their dust has settled.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterBuffaloRushVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterBuffaloRushVFXUIData(engine::Vec3 position, int index, float duration)
        : Position(position), Index(index), Duration(duration) {}
    engine::Vec3 Position;
    // Stacking: a higher index draws above the herds of lower ones.
    int Index;
    // Seconds the buffaloes run.
    float Duration;
};

class GameplayBoosterBuffaloRushVFXUI final
    : public framework::ZBehaviour<GameplayBoosterBuffaloRushVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterBuffaloRushVFXUI";
    // Gaps between two neighbouring buffaloes, in world units.
    static constexpr float MinSpacing = 1.25f;
    static constexpr float MaxSpacing = 2.0f;
    static constexpr int BaseSortingOrder = 2000;

    struct Parts {
        std::vector<engine::SkeletonAnimation*> skeletonAnimationBuffaloList;
        std::vector<engine::Renderer*> rendererBuffaloList;
        std::vector<engine::ParticleSystem*> vfxSmokeTrailList;
        std::vector<engine::Renderer*> vfxRendererSmokeTrailList;
        engine::GameObject* goBuffaloRushVFX = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void PlayBuffaloRushVFX();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitContainer();
    void InitTransform();
    void InitVFX();
    void InitSkeleton();

    Parts _parts;
};

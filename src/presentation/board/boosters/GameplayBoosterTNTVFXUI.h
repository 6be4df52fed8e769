#pragma once
// The stick of TNT the TNT overlay throws: the TNT's sprite, a white flash of its shape and the
// explosion's particle systems. PlayTNTVFX starts the explosion's own timing, apart from the throw:
// after `Delay` the explosion container comes on, the TNT's sprite gives way to the white flash, which
// fades over half the explosion's `Duration`; once the explosion's particles are over, the item removes
// itself.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterTNTVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterTNTVFXUIData(engine::Vec3 position, float duration, float delay)
        : Position(position), Duration(duration), Delay(delay) {}
    engine::Vec3 Position;
    // Seconds the explosion lasts, and seconds from the play's start before it begins.
    float Duration;
    float Delay;
};

class GameplayBoosterTNTVFXUI final : public framework::ZBehaviour<GameplayBoosterTNTVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterTNTVFXUI";

    struct Parts {
        std::vector<engine::ParticleSystem*> vfxParticleList;
        std::vector<engine::Renderer*> vfxRendererList;
        engine::SpriteRenderer* imgTnt = nullptr;
        engine::SpriteRenderer* imgTntWhite = nullptr;
        engine::GameObject* goTNTVFX = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The longest the explosion's particles show: duration + start delay + start lifetime.
    float GetVFXTotalDuration() const;
    // Seconds from the play's start after which the item removes itself: the explosion's start and
    // then the whole of its particles, so the explosion is seen to its end.
    float RemovalDelay() const;
    // Starts the explosion's timing (the returned sequence waits out `Delay`) and the removal.
    engine::Sequence PlayTNTVFX();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitContainer();
    void InitTransform();
    void InitVFX();
    void InitImages();

    Parts _parts;
    std::vector<engine::ParticleSystem::MainModule*> _vfxMainModuleList;
};

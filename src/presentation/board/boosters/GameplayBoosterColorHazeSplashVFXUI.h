#pragma once
// A splash of paint: a blot of the target colour that grows on its spot (a light haptic when it is
// full), a burst of drops, then the blot fades and the splash goes. The landing splash bursts three
// times as many drops as a tile's.
#include "data/config/board/BoardTileEnums.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterColorHazeSplashVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterColorHazeSplashVFXUIData(::BoardTileColorType color, engine::Vec3 position,
                                            float splashDuration, float splashFadeDuration, int splashPower)
        : BoardTileColorType(color),
          Position(position),
          SplashDuration(splashDuration),
          SplashFadeDuration(splashFadeDuration),
          SplashPower(splashPower) {}
    ::BoardTileColorType BoardTileColorType;
    engine::Vec3 Position;
    float SplashDuration;
    float SplashFadeDuration;
    int SplashPower;
};

class GameplayBoosterColorHazeSplashVFXUI final
    : public framework::ZBehaviour<GameplayBoosterColorHazeSplashVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterColorHazeSplashVFXUI";
    static constexpr float BlotScale = 0.52f;

    struct Parts {
        engine::ParticleSystem* vfxSplashDrop = nullptr;
        engine::ParticleSystem* vfxSplash = nullptr;
        engine::Renderer* vfxRendererSplashDrop = nullptr;
        engine::Renderer* vfxRendererSplash = nullptr;
        engine::SpriteRenderer* imgSplashDrop = nullptr;
        engine::GameObject* goColorHazeSplashVFX = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void PlaySplashVFX();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};

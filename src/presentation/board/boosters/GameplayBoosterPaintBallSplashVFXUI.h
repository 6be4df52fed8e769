#pragma once
// A paint ball's splash on its tile: a blot of the target colour with a burst of drops. It plays in two
// calls: PlaySplashVFX grows the blot on the tile when the ball hits; PlayHideVFX fades it once every
// tile is hit, and the splash goes.
#include "data/config/board/BoardTileEnums.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterPaintBallSplashVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterPaintBallSplashVFXUIData(::BoardTileColorType color, engine::Vec3 position,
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

class GameplayBoosterPaintBallSplashVFXUI final
    : public framework::ZBehaviour<GameplayBoosterPaintBallSplashVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterPaintballSplashVFXUI";
    static constexpr float BlotScale = 0.52f;

    struct Parts {
        engine::ParticleSystem* vfxSplashDrop = nullptr;
        engine::ParticleSystem* vfxSplash = nullptr;
        engine::Renderer* vfxRendererSplashDrop = nullptr;
        engine::Renderer* vfxRendererSplash = nullptr;
        engine::SpriteRenderer* imgSplashDrop = nullptr;
        engine::GameObject* goSplashVFX = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void PlaySplashVFX();
    void PlayHideVFX();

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
};

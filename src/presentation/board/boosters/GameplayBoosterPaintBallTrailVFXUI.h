#pragma once
// A paint ball in flight from the gun's muzzle to its tile, trailing drops of the target colour. The
// overlay places, turns and moves it; PlayTrailVFX lets it fly and removes it `Duration` seconds later.
#include "data/config/board/BoardTileEnums.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterPaintBallTrailVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterPaintBallTrailVFXUIData(::BoardTileColorType color, engine::Vec3 position, float duration)
        : BoardTileColorType(color), Position(position), Duration(duration) {}
    ::BoardTileColorType BoardTileColorType;
    engine::Vec3 Position;
    // Seconds the ball lives from its shot.
    float Duration;
};

class GameplayBoosterPaintBallTrailVFXUI final
    : public framework::ZBehaviour<GameplayBoosterPaintBallTrailVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterPaintballTrailVFXUI";

    struct Parts {
        engine::ParticleSystem* vfxTrail = nullptr;
        engine::Renderer* vfxRendererTrail = nullptr;
        engine::GameObject* goPaintBallTrailVFX = nullptr;
        // The ball and the streak behind it, tinted like the drops.
        engine::SpriteRenderer* imgBall = nullptr;
        engine::TrailRenderer* streak = nullptr;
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

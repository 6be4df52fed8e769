#pragma once
// One arm of the kraken: it starts off the board, turned along its side, slides in to its target tile
// over `MoveDuration` while it wriggles, glows over the side for `GlowDuration` and is gone.
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZBehaviour.h"
#include "presentation/board/boosters/GameplayBoosterOverlayKrakenOctopusArmAnimViewController.h"

class GameplayBoosterKrakenOctopusArmVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterKrakenOctopusArmVFXUIData(engine::Vec3 position, engine::Vec3 rotation,
                                             engine::Vec3 targetPosition, float moveDuration,
                                             float glowDuration)
        : Position(position),
          Rotation(rotation),
          TargetPosition(targetPosition),
          MoveDuration(moveDuration),
          GlowDuration(glowDuration) {}
    engine::Vec3 Position;
    // Euler angles in degrees.
    engine::Vec3 Rotation;
    engine::Vec3 TargetPosition;
    float MoveDuration;
    float GlowDuration;
};

class GameplayBoosterKrakenOctopusArmVFXUI final
    : public framework::ZBehaviour<GameplayBoosterKrakenOctopusArmVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterKrakenOctopusArmVFXUI";
    // Share of the glow after which the light goes out.
    static constexpr float HideGlowShare = 0.8f;

    struct Parts {
        GameplayBoosterOverlayKrakenOctopusArmAnimViewController* octopusArmAnimViewController = nullptr;
        engine::SpriteRenderer* imgOctopusArm = nullptr;
        engine::SpriteRenderer* imgGlowOctopusArm = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Init();
    void PlayOctopusArmVFX();

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitTransform();
    void InitLayer();

    Parts _parts;
};

#pragma once
// The TNT booster: a stick of TNT is thrown from the booster button in a spinning arc onto the centre
// of the blasted area, shrinking as it falls; when it lands (1.75 s) the camera shakes, it flashes
// white and explodes, and Completed lets the board blast the area. The overlay stays shown until the
// next play or until the host hides it; the TNT removes itself once its explosion is over.
#include <memory>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"
#include "presentation/board/boosters/GameplayBoosterTNTVFXUI.h"

namespace engine {
class Transform;
}

class GameplayBoosterOverlayTNTUIData final : public GameplayBoosterOverlayUIData {
public:
    GameplayBoosterOverlayTNTUIData(std::shared_ptr<const GameplayBoosterAffectData> boosterAffectData,
                                    engine::Vec2 boosterPosition, engine::Transform* overlayVFXContainer,
                                    BoosterAnimationCallback onBoosterAnimationCompleted)
        : GameplayBoosterOverlayUIData(std::move(onBoosterAnimationCompleted)),
          BoosterAffectData(std::move(boosterAffectData)),
          BoosterPosition(boosterPosition),
          OverlayVFXContainer(overlayVFXContainer) {}

    std::shared_ptr<const GameplayBoosterAffectData> BoosterAffectData;
    engine::Vec2 BoosterPosition;
    engine::Transform* OverlayVFXContainer;
};

class GameplayBoosterOverlayTNTUI final : public GameplayBoosterOverlayUI<GameplayBoosterOverlayTNTUIData> {
public:
    static constexpr float RiseScale = 0.85f;
    static constexpr float LandingScale = 0.5f;
    static constexpr float LandingShake = 1.0f;
    // How far below the safe area's top edge the arc's top stays at the highest: the stick, turning at
    // its rise scale, stays whole on the screen.
    static constexpr float ApexBelowScreenTop = 1.3f;

    GameplayBoosterTNTVFXUI* Tnt() const { return _tntVFX; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitVFX();

    GameplayBoosterTNTVFXUI* _tntVFX = nullptr;
    float _goingUpDuration = 0;
    float _goingDownDuration = 0;
    float _tntExplosionDuration = 0;
    engine::Vec2 _origin{};
};

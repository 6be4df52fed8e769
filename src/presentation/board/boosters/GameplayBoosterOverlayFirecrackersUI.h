#pragma once
// The firecrackers booster: one firecracker is launched from the booster button, curves up to a point
// above the board and shoots off the top of the screen (1.25 s); then one firecracker per blasted tile
// dives from above the screen along a swerving path onto its tile, and all explode together at 2.5 s.
// Only Completed is raised, then, with a camera shake; the board blasts the tiles on it, and the overlay
// hides.
#include <memory>
#include <vector>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterFirecrackersExplosionVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterFirecrackersTrailVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"

namespace engine {
class Transform;
}

class GameplayBoosterOverlayFirecrackersUIData final : public GameplayBoosterOverlayUIData {
public:
    GameplayBoosterOverlayFirecrackersUIData(
        std::shared_ptr<const GameplayBoosterAffectData> boosterAffectData, engine::Vec2 boosterPosition,
        engine::Transform* overlayVFXContainer, BoosterAnimationCallback onBoosterAnimationCompleted)
        : GameplayBoosterOverlayUIData(std::move(onBoosterAnimationCompleted)),
          BoosterAffectData(std::move(boosterAffectData)),
          BoosterPosition(boosterPosition),
          OverlayVFXContainer(overlayVFXContainer) {}

    std::shared_ptr<const GameplayBoosterAffectData> BoosterAffectData;
    engine::Vec2 BoosterPosition;
    engine::Transform* OverlayVFXContainer;
};

class GameplayBoosterOverlayFirecrackersUI final
    : public GameplayBoosterOverlayUI<GameplayBoosterOverlayFirecrackersUIData> {
public:
    // How far above the safe area's top edge the firecrackers leave and come in.
    static constexpr float AboveScreen = 2;
    static constexpr float LauncherScale = 0.5f;
    static constexpr float DiverScale = 0.75f;
    static constexpr float ExplosionShake = 1;

    struct Parts {
        engine::Transform* transformUpPathEnd = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    GameplayBoosterFirecrackersTrailVFXUI* Launcher() const { return _firstFirecrackersTrailVFX; }
    // One diving firecracker and one explosion per blasted tile, in the tiles' order.
    const std::vector<GameplayBoosterFirecrackersTrailVFXUI*>& Divers() const {
        return _firecrackersTrailVFXList;
    }
    const std::vector<GameplayBoosterFirecrackersExplosionVFXUI*>& Explosions() const {
        return _firecrackersExplosionVFXList;
    }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitVFX();

    Parts _parts;
    GameplayBoosterFirecrackersTrailVFXUI* _firstFirecrackersTrailVFX = nullptr;
    std::vector<GameplayBoosterFirecrackersTrailVFXUI*> _firecrackersTrailVFXList;
    std::vector<GameplayBoosterFirecrackersExplosionVFXUI*> _firecrackersExplosionVFXList;
    // The tiles the divers land on, in the same order.
    std::vector<engine::Vec2> _targets;
    float _goingUpDuration = 0;
    float _goingDownDuration = 0;
    bool _playable = false;
};

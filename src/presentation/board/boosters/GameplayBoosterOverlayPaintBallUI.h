#pragma once
// The paintball booster: a paint gun comes from the booster button to its firing point with a wobble,
// swings from tile to tile, largest aiming angle first (a clockwise sweep), and shoots one paint ball
// at each tile, which splashes in the target colour; then it spins back to the button. The splashes
// fade at 2.425 on the timeline, Initiated at 2.4375 lets the board recolour the tiles, Completed comes
// at the end (2.5 s) and the overlay hides.
//
// The per-tile swings set the whole timeline's easing to OutSine, so its positions run ahead of real
// time at first and slow down at the end: position q is reached at t = 2.5 x (2 / pi) x asin(q / 2.5),
// Initiated at 2.1434 s; the end stays at 2.5 s.
#include <memory>
#include <vector>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"
#include "presentation/board/boosters/GameplayBoosterPaintBallSplashVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterPaintBallTrailVFXUI.h"

namespace engine {
class Transform;
}

class GameplayBoosterOverlayPaintBallUIData final : public GameplayBoosterOverlayEffectsUIData {
public:
    using GameplayBoosterOverlayEffectsUIData::GameplayBoosterOverlayEffectsUIData;
};

class GameplayBoosterOverlayPaintBallUI final
    : public GameplayBoosterOverlayUI<GameplayBoosterOverlayPaintBallUIData> {
public:
    static constexpr int SplashPower = 3;
    static constexpr float GunFiringScale = 2.0f;

    struct Parts {
        engine::Transform* boosterPaintBallGunContent = nullptr;
        engine::Transform* boosterPaintBallGunBarrelContent = nullptr;
        engine::Transform* boosterPaintBallGunAppearContent = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // The angle of a direction, degrees: atan2(y, x).
    static float GetAngleWithDirection(engine::Vec2 direction);

    // In firing order.
    const std::vector<GameplayBoosterPaintBallSplashVFXUI*>& Splashes() const {
        return _paintBallSplashVFXList;
    }
    const std::vector<GameplayBoosterPaintBallTrailVFXUI*>& Trails() const { return _paintBallTrailVFXList; }
    const std::vector<float>& TileAngles() const { return _tileAngleList; }
    float PerRotationDuration() const { return _perRotationDuration; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitVFX();
    void InitContainer();

    Parts _parts;
    std::vector<GameplayBoosterPaintBallSplashVFXUI*> _paintBallSplashVFXList;
    std::vector<GameplayBoosterPaintBallTrailVFXUI*> _paintBallTrailVFXList;
    float _gunAppearDuration = 0;
    float _gunDisappearDuration = 0;
    float _gunRotateDuration = 0;
    float _splashDuration = 0;
    float _splashFadeDuration = 0;
    float _perRotationDuration = 0;
    std::vector<float> _tileAngleList;
};

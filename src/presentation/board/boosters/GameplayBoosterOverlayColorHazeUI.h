#pragma once
// The colour-haze booster: a paint bucket of the target colour is thrown from the booster button up
// over the board and down onto a landing point; when it lands (1.4625 s) it tips over and paint splashes
// burst at the landing point and on every tile that takes the colour. Only Completed is raised, at
// 2.25 s, and the board recolours the tiles then; the overlay hides.
#include <memory>
#include <vector>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterColorHazeBucketVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterColorHazeSplashVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"

namespace engine {
class Transform;
}

class GameplayBoosterOverlayColorHazeUIData final : public GameplayBoosterOverlayUIData {
public:
    GameplayBoosterOverlayColorHazeUIData(std::shared_ptr<const GameplayBoosterAffectData> boosterAffectData,
                                          engine::Vec2 boosterPosition,
                                          engine::Transform* overlayVFXContainer,
                                          BoosterAnimationCallback onBoosterAnimationCompleted)
        : GameplayBoosterOverlayUIData(std::move(onBoosterAnimationCompleted)),
          BoosterAffectData(std::move(boosterAffectData)),
          BoosterPosition(boosterPosition),
          OverlayVFXContainer(overlayVFXContainer) {}

    std::shared_ptr<const GameplayBoosterAffectData> BoosterAffectData;
    engine::Vec2 BoosterPosition;
    engine::Transform* OverlayVFXContainer;
};

class GameplayBoosterOverlayColorHazeUI final
    : public GameplayBoosterOverlayUI<GameplayBoosterOverlayColorHazeUIData> {
public:
    // The landing splash sits this far below the landing point.
    static constexpr float LandingSplashDrop = 0.25f;
    static constexpr int LandingSplashPower = 3;
    static constexpr int TileSplashPower = 1;
    static constexpr float BucketFlightScale = 0.5f;

    struct Parts {
        engine::Transform* transformPathMiddle = nullptr;
        engine::Transform* transformPathEnd = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    GameplayBoosterColorHazeBucketVFXUI* Bucket() const { return _colorhazeBucketVFX; }
    // The landing splash first, then one per recoloured tile.
    const std::vector<GameplayBoosterColorHazeSplashVFXUI*>& Splashes() const {
        return _colorhazeSplashVFXList;
    }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitVFX();
    GameplayBoosterColorHazeSplashVFXUI* MakeSplash(BoardTileColorType color, engine::Vec3 at, int power);

    Parts _parts;
    GameplayBoosterColorHazeBucketVFXUI* _colorhazeBucketVFX = nullptr;
    std::vector<GameplayBoosterColorHazeSplashVFXUI*> _colorhazeSplashVFXList;
    float _totalDuration = 0;
    float _goingUpDuration = 0;
    float _goingDownDuration = 0;
    float _splashDuration = 0;
    float _splashFadeDuration = 0;
};

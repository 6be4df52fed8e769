#pragma once
// The storm booster: a whirling storm grows at the centre of the blasted area and sucks the blasted
// tiles into it one after another. The board may resolve from 0.3 s (Initiated); Completed comes at
// 2.0 s and the overlay stays shown until the next play or until the host hides it. The storm is
// removed 2.5 s after the play starts, the tiles as they arrive.
#include <memory>
#include <vector>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"
#include "presentation/board/boosters/GameplayBoosterStormTileVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterStormVFXUI.h"

namespace engine {
class Transform;
}

class GameplayBoosterOverlayStormUIData final : public GameplayBoosterOverlayEffectsUIData {
public:
    using GameplayBoosterOverlayEffectsUIData::GameplayBoosterOverlayEffectsUIData;
};

class GameplayBoosterOverlayStormUI final
    : public GameplayBoosterOverlayUI<GameplayBoosterOverlayStormUIData> {
public:
    GameplayBoosterStormVFXUI* Storm() const { return _stormVFX; }
    const std::vector<GameplayBoosterStormTileVFXUI*>& FlyingTiles() const { return _stormTileVFXList; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitVFX();

    GameplayBoosterStormVFXUI* _stormVFX = nullptr;
    std::vector<GameplayBoosterStormTileVFXUI*> _stormTileVFXList;
    float _scaleUpDuration = 0;
    float _showDuration = 0;
    float _tileMoveTargetPerDuration = 0;
    float _fadeOutDuration = 0;
};

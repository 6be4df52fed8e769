#pragma once
// The buffalo-rush booster: one herd per blasted row runs in from the left, crosses the row from its
// first tile to its last and runs out to the right. Herd k sets off at its group's delay D(k) and
// reaches the row's first tile S = 1.125 s - the largest delay later, so the last herd to set off
// arrives at 1.125 s; every herd has left by 2.5 s. The board may resolve at S (Initiated), D(k) ahead
// of each herd's arrival; Completed comes at 2.5 s and the overlay hides (the herds run out their own
// timers under the effect container).
#include <memory>
#include <vector>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterBuffaloRushVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"

namespace engine {
class Transform;
}

class GameplayBoosterOverlayBuffaloRushUIData final : public GameplayBoosterOverlayEffectsUIData {
public:
    using GameplayBoosterOverlayEffectsUIData::GameplayBoosterOverlayEffectsUIData;
};

class GameplayBoosterOverlayBuffaloRushUI final
    : public GameplayBoosterOverlayUI<GameplayBoosterOverlayBuffaloRushUIData> {
public:
    // Where a herd starts, left of its row's first tile.
    static constexpr float HerdStartOffsetX = 8.0f;
    // How far past the row's last tile a herd runs out.
    static constexpr float HerdOutOffsetX = 2.5f;

    const std::vector<GameplayBoosterBuffaloRushVFXUI*>& Herds() const { return _buffaloRushVFXList; }
    float MoveXStartBoardPositionDuration() const { return _moveXStartBoardPositionDuration; }
    float StartPositionX() const { return _startPositionX; }
    float EndPositionX() const { return _endPositionX; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitVFX();

    std::vector<GameplayBoosterBuffaloRushVFXUI*> _buffaloRushVFXList;
    // The Booster group of each herd.
    std::vector<const MatchGroupData*> _herdGroups;
    float _moveXStartBoardPositionDuration = 0;
    float _moveXEndBoardPositionDuration = 0;
    float _moveXOutBoardPositionDuration = 0;
    float _startPositionX = 0;
    float _endPositionX = 0;
    float _maxDelay = 0;
    bool _playable = false;
};

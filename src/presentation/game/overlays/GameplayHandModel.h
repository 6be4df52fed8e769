#pragma once
// The guide hand's record: the derby, read through at every call for the current board play, its state
// and the valid swap the board rules keep ready.
#include <vector>

#include "engine/core/Math.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class BoardTileData;

class GameplayHandModelData : public framework::ZModelData {
public:
    explicit GameplayHandModelData(NormalModeDataPtr normalModeData)
        : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameplayHandModel : public framework::ZModel<GameplayHandModelData> {
public:
    using ZModel::ZModel;
    GameplayMatchDataPtr MatchData() const;
    MatchState MatchStateValue() const;
    const BoardTileData* CachedValidSelectedBoardTileData() const;
    const BoardTileData* CachedValidSwitchedBoardTileData() const;
    // The selected tile's world position, then the switched tile's; empty without a swap.
    std::vector<engine::Vec3> GetCachedValidBoardTilePositions() const;
};

#pragma once
// The round's board play as the board rules see it. The game mode owns the record (its match state and
// its statistics); the rules read and count through this, so they never reach up into the game mode.
#include "data/config/board/BoardTileEnums.h"
#include "game/rules/match/MatchState.h"

class IGameplayMatchStateData {
public:
    virtual ~IGameplayMatchStateData() = default;
    virtual MatchState GetState() const = 0;
};

class IGameplayMatchStatistics {
public:
    virtual ~IGameplayMatchStatistics() = default;
    // A match made a special tile of that kind (Arrow, Bomb or Thunder).
    virtual void IncreaseCreatedSpecialTileCount(BoardTileType tileType) = 0;
    // The player's booster was processed once more.
    virtual void IncreaseUsedBoosterCount() = 0;
};

#pragma once
// What every booster's processor does: charge its booster from blasted tiles, and work out what the booster
// does to the board when it is fired, with or without a tapped tile.
#include <memory>

#include "data/config/board/BoardTileEnums.h"

class BoardTileData;
class GameplayBoosterAffectData;

class IGameplayBoosterProcessor {
public:
    virtual ~IGameplayBoosterProcessor() = default;

    virtual void Build() = 0;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
    // Only a tile of the booster's activation colour charges it.
    virtual void IncreaseBoosterProgress(BoardTileColorType tileColorType, int progressAmount) = 0;
    virtual void DecreaseBoosterProgress(int progressAmount) = 0;
    virtual void UpdateBoosterProgress(int progressAmount) = 0;
    // Works out the booster's effect, keeps its record and empties the charge.
    virtual void ProcessActivatedBooster() = 0;
    virtual void ProcessActivatedBooster(const BoardTileData& boardTileData) = 0;
    // The record of the last processing; none before the first.
    virtual std::shared_ptr<GameplayBoosterAffectData> GetGameplayBoosterAffectData() = 0;
};

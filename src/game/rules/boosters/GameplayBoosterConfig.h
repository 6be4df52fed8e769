#pragma once
// One booster's configuration as the board rules read it: its kind, what charges it, and the parameters
// of its board effect (those its kind does not use stay zero).
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/MinMaxComponent.h"
#include "data/config/board/BoardTileEnums.h"

struct GameplayBoosterConfig {
    ::BoosterType BoosterType = ::BoosterType::Firecrackers;
    // Blasted tiles of this colour charge the booster; ActivationCount of them charge it full.
    BoardTileColorType ActivationTileColorType = BoardTileColorType::Red;
    int ActivationCount = 0;

    // Firecrackers, ColorHaze.
    int TileCount = 0;
    // Duck.
    int RowIndex = 0;
    // Bomb, TNT, Storm.
    int AffectedVerticalAreaSize = 0;
    int AffectedHorizontalAreaSize = 0;
    // Arsenal.
    MinMaxComponent CannonballCountRange;
    // DiceKing, Paintball.
    MinMaxComponent TileCountRange;
    // BuffaloRush.
    std::vector<int> RowIndexList;
};

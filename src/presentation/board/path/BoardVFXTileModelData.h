#pragma once
// The effects of one tile of a dragged path: the tile, and the colour its trail still shows (a tile that
// changes colour while its trail flies keeps the old colour on the trail until the trail is done).
#include "framework/mvc/ZModelData.h"
#include "game/rules/board/BoardTileData.h"

namespace presentation {

class BoardVFXTileModelData final : public framework::ZModelData {
public:
    // The previous colour starts as the tile's own for a plain tile, Red for a special one.
    explicit BoardVFXTileModelData(::BoardTileData boardTileData)
        : BoardTileData(std::move(boardTileData)),
          PreviousBoardTileColorType(BoardTileData.IsSpecial() ? ::BoardTileColorType::Red
                                                               : BoardTileData.TileColorType()) {}
    ::BoardTileData BoardTileData;
    ::BoardTileColorType PreviousBoardTileColorType;
};

}  // namespace presentation

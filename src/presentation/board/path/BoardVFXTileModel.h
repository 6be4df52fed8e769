#pragma once
// What a path tile's effects read: the tile, its colour now and the colour its trail still shows.
#include "framework/mvc/ZModel.h"
#include "presentation/board/path/BoardVFXTileModelData.h"

namespace presentation {

class BoardVFXTileModel final : public framework::ZModel<BoardVFXTileModelData> {
public:
    using ZModel::ZModel;

    const ::BoardTileData& BoardTileData() const { return Data->BoardTileData; }
    ::BoardTileColorType BoardTileColorType() const { return Data->BoardTileData.TileColorType(); }
    ::BoardTileColorType PreviousBoardTileColorType() const { return Data->PreviousBoardTileColorType; }
    void UpdatePreviousDefaultBoardTileSubType(::BoardTileColorType color) {
        Data->PreviousBoardTileColorType = color;
    }
};

}  // namespace presentation

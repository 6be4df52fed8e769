#pragma once
// A board tile's model: the tile record it stands for, and the questions the rules may ask of it.
#include <memory>
#include <vector>

#include "framework/mvc/ZModel.h"
#include "presentation/board/tiles/BoardTileModelData.h"

class BoardTileModel final : public framework::ZModel<BoardTileModelData> {
public:
    using ZModel::ZModel;

    ::BoardTileData* BoardTileData() const { return Data ? Data->BoardTileData : nullptr; }
    // Points the tile at another record (the board does this when it is generated anew).
    void UpdateBoardTileData(::BoardTileData* boardTileData);

    // Whether `data` is this tile: the same Id, in the same cell. False for none.
    bool IsBoardTileDataVerified(const ::BoardTileData* data) const;
    // Whether any record of the list is this tile. False for none or an empty list.
    bool IsBoardDataTileDataVerified(const std::vector<::BoardTileData>* list) const;
    // The tile has stopped its idle play after being verified: it is blasted now.
    void VerificationSequenceCompleted();
};

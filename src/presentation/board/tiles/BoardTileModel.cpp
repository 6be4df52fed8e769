/*
 * Compares the tile's record with others by Id and cell, and marks it Blasted once its idle play
 * is over; the record is read through the stored pointer on each call, so a swapped record counts
 * at once.
 */
#include "presentation/board/tiles/BoardTileModel.h"

namespace {

// Both must agree: the same Id in another cell is another tile.
bool SameTile(const BoardTileData& a, const BoardTileData& b) {
    return a.Id == b.Id && a.IndexData == b.IndexData;
}

}  // namespace

void BoardTileModel::UpdateBoardTileData(::BoardTileData* boardTileData) {
    if (Data)
        Data->BoardTileData = boardTileData;
}

bool BoardTileModel::IsBoardTileDataVerified(const ::BoardTileData* data) const {
    const ::BoardTileData* own = BoardTileData();
    return data && own && SameTile(*own, *data);
}

bool BoardTileModel::IsBoardDataTileDataVerified(const std::vector<::BoardTileData>* list) const {
    const ::BoardTileData* own = BoardTileData();
    if (!list || list->empty() || !own)
        return false;
    for (const ::BoardTileData& tile : *list)
        if (SameTile(*own, tile))
            return true;
    return false;
}

void BoardTileModel::VerificationSequenceCompleted() {
    if (::BoardTileData* own = BoardTileData())
        own->SetState(BoardTileState::Blasted);
}

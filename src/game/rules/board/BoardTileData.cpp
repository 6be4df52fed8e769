/*
 * Defines how a tile's data is built, copied, moved and assigned, and how a state change is
 * announced. Copies and moves carry the id, handle and config data along but leave the event out,
 * so listeners stay with the object they subscribed to. Only SetState notifies them.
 */
#include "game/rules/board/BoardTileData.h"

#include "framework/core/ZExtensions.h"

BoardTileData::BoardTileData(std::string&& id, BoardTileConfigDataPtr configData,
                             BoardTileIndexData indexData, BoardTileState state)
    : Id(std::move(id)), IndexData(indexData), State(state), ConfigData(std::move(configData)) {}

BoardTileData::BoardTileData(std::string id, BoardTileConfigDataPtr configData, BoardTileIndexData indexData,
                             engine::Vec2 position, engine::Vec3 scale, BoardTileState state)
    : Id(std::move(id)),
      IndexData(indexData),
      Scale(scale),
      Position(position),
      State(state),
      ConfigData(std::move(configData)) {}

BoardTileData::BoardTileData(const BoardTileData& other)
    : Id(other.Id),
      IndexData(other.IndexData.ColumnIndex, other.IndexData.RowIndex),
      Scale(other.Scale),
      Position(other.Position),
      State(other.State),
      ConvertToSpecialTile(other.ConvertToSpecialTile),
      ConfigData(other.ConfigData),
      _handle(other._handle) {}

// Being noexcept matters: a growing std::vector would otherwise fall back to copying. The source's
// id and config data are not to be relied on afterwards.
BoardTileData::BoardTileData(BoardTileData&& other) noexcept
    : Id(std::move(other.Id)),
      IndexData(other.IndexData.ColumnIndex, other.IndexData.RowIndex),
      Scale(other.Scale),
      Position(other.Position),
      State(other.State),
      ConvertToSpecialTile(other.ConvertToSpecialTile),
      ConfigData(std::move(other.ConfigData)),
      _handle(other._handle) {}

// SameDataAs must compare every field written here, because the grid skips the assignment when it
// returns true. A new field belongs in both, and in the grid's in-place rewrite.
BoardTileData& BoardTileData::operator=(const BoardTileData& other) {
    if (this == &other)
        return *this;
    Id = other.Id;
    IndexData = other.IndexData;
    Scale = other.Scale;
    Position = other.Position;
    // Written to the field directly, so the subscribers kept by this object are not told.
    State = other.State;
    ConvertToSpecialTile = other.ConvertToSpecialTile;
    ConfigData = other.ConfigData;
    _handle = other._handle;
    return *this;
}

BoardTileData& BoardTileData::operator=(BoardTileData&& other) noexcept {
    // Without this, a self-move would move the id and config data onto themselves and could lose
    // them.
    if (this == &other)
        return *this;
    Id = std::move(other.Id);
    IndexData = other.IndexData;
    Scale = other.Scale;
    Position = other.Position;
    State = other.State;
    ConvertToSpecialTile = other.ConvertToSpecialTile;
    ConfigData = std::move(other.ConfigData);
    _handle = other._handle;
    return *this;
}

void BoardTileData::SetState(BoardTileState state) {
    // Stored before raising, so a handler reading the sender sees the new state.
    State = state;
    framework::ZExtensions::Raise(StateChangedEvent, this, framework::ZEventArgs{});
}

#pragma once
// One tile of a board. Grids refer to tile objects; records (blast groups, snapshots) hold copies, and a
// copy keeps the Id of the tile it was made from, which is how tiles are found again across grids.
#include <cstdint>
#include <cstring>
#include <string>

#include "data/config/board/IBoardTileConfigDataLookup.h"
#include "engine/core/Math.h"
#include "framework/core/ZEvent.h"
#include "game/rules/board/BoardTileIds.h"
#include "game/rules/board/BoardTileIndexData.h"
#include "game/rules/board/BoardTileState.h"

namespace framework {
struct ZEventArgs;
}

class BoardTileData {
public:
    static constexpr std::uint32_t kNoHandle = 0xFFFFFFFFu;

    // The id is taken as a reference, so a new id reaches the tile in one move: a generated board makes
    // every tile this way.
    BoardTileData(std::string&& id, BoardTileConfigDataPtr configData, BoardTileIndexData indexData,
                  BoardTileState state);
    BoardTileData(const std::string& id, BoardTileConfigDataPtr configData, BoardTileIndexData indexData,
                  BoardTileState state)
        : BoardTileData(std::string(id), std::move(configData), indexData, state) {}
    BoardTileData(std::string id, BoardTileConfigDataPtr configData, BoardTileIndexData indexData,
                  engine::Vec2 position, engine::Vec3 scale, BoardTileState state);
    // A copy has its own index record and no subscriber.
    BoardTileData(const BoardTileData& other);
    // Takes the other tile's data but none of its subscribers, as a copy does; cheap, so lists of records
    // can grow without copying every tile.
    BoardTileData(BoardTileData&& other) noexcept;
    // Assignment takes the other tile's data and keeps this object's own subscribers.
    BoardTileData& operator=(const BoardTileData& other);
    BoardTileData& operator=(BoardTileData&& other) noexcept;
    ~BoardTileData() = default;
    // Whether assigning `other` would change nothing: every field assignment takes, bit for bit.
    // Inlined into the snapshot's copy loop, where it runs for every tile twice per step.
    [[gnu::always_inline]] bool SameDataAs(const BoardTileData& other) const {
        return SameBoardTileId(Id, other.Id) && IndexData == other.IndexData &&
               SameBits(Scale, other.Scale) && SameBits(Position, other.Position) && State == other.State &&
               ConvertToSpecialTile == other.ConvertToSpecialTile && ConfigData == other.ConfigData &&
               _handle == other._handle;
    }

    // Raised by every SetState, with the tile as sender.
    framework::ZEvent<BoardTileData*, const framework::ZEventArgs&> StateChangedEvent;
    std::string Id;
    BoardTileIndexData IndexData;
    engine::Vec3 Scale;
    engine::Vec2 Position;
    // Assigning the field directly raises nothing; SetState does.
    BoardTileState State = BoardTileState::Idle;
    bool ConvertToSpecialTile = false;
    BoardTileConfigDataPtr ConfigData;

    void SetIndexData(BoardTileIndexData indexData) { IndexData = indexData; }
    void SetScale(engine::Vec3 scale) { Scale = scale; }
    void SetPosition(engine::Vec3 position) { Position = position.xy(); }
    void SetConvertToSpecialTile(bool value) { ConvertToSpecialTile = value; }
    void SetConfigData(BoardTileConfigDataPtr configData) { ConfigData = std::move(configData); }
    // Stores the state and raises StateChangedEvent, also when the state is unchanged.
    void SetState(BoardTileState state);

    BoardTileType TileType() const { return ConfigData ? ConfigData->TileType : BoardTileType::Default; }
    BoardTileColorType TileColorType() const {
        return ConfigData ? ConfigData->TileColorType : BoardTileColorType::Red;
    }
    bool IsSpecial() const { return ConfigData && ConfigData->TileType != BoardTileType::Default; }

    // Dense number given by the grid the tile was made in; copies keep it. Only a hint for finding a tile
    // again quickly: identity is always the Id.
    std::uint32_t Handle() const { return _handle; }

private:
    friend class BoardTileGrid;
    // Bitwise, so that 0 and -0 differ and a NaN equals itself.
    template <class V>
    static bool SameBits(const V& a, const V& b) {
        return std::memcmp(&a, &b, sizeof(V)) == 0;
    }

    std::uint32_t _handle = kNoHandle;
};

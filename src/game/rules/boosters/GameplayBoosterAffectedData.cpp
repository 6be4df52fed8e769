/*
 * Builds the tile sets of a booster's effect and works out where the effect starts. The
 * constructors taking plain lists wrap them in new shared lists and delegate to the shared-pointer
 * ones, so the handling of an absent list sits in one place.
 */
#include "game/rules/boosters/GameplayBoosterAffectedData.h"

#include "framework/data/EnumCodec.h"

std::string_view ToString(BoosterAffectedDataType value) {
    return framework::EnumCodec::Name(value);
}

// Keeps the caller's list object itself, not a copy, so other holders of the pointer see later
// edits. The null check lets readers dereference AffectedTileDataList without testing it.
GameplayBoosterAffectedData::GameplayBoosterAffectedData(::BoosterAffectedDataType type,
                                                         SharedBoardTileDataList affectedTileDataList)
    : BoosterAffectedDataType(type),
      AffectedTileDataList(affectedTileDataList ? std::move(affectedTileDataList)
                                                : std::make_shared<BoardTileDataList>()) {}

GameplayBoosterAffectedData::GameplayBoosterAffectedData(::BoosterAffectedDataType type,
                                                         BoardTileDataList affectedTileDataList)
    : GameplayBoosterAffectedData(type,
                                  std::make_shared<BoardTileDataList>(std::move(affectedTileDataList))) {}

GameplayBoosterAffectedDataWithOrigin::GameplayBoosterAffectedDataWithOrigin(
    SharedBoardTileDataList affectedTileDataList, SharedBoardTileDataList originBoosterTileDataList)
    : GameplayBoosterAffectedData(::BoosterAffectedDataType::WithOrigin, std::move(affectedTileDataList)),
      OriginBoosterTileDataList(std::move(originBoosterTileDataList)) {}

// Each argument gets a list of its own here, so affected and origin tiles are never shared; pass
// one shared pointer twice to the other constructor for that.
GameplayBoosterAffectedDataWithOrigin::GameplayBoosterAffectedDataWithOrigin(
    BoardTileDataList affectedTileDataList, BoardTileDataList originBoosterTileDataList)
    : GameplayBoosterAffectedDataWithOrigin(
          std::make_shared<BoardTileDataList>(std::move(affectedTileDataList)),
          std::make_shared<BoardTileDataList>(std::move(originBoosterTileDataList))) {}

engine::Vec2 GameplayBoosterAffectedDataWithOrigin::GetOriginPosition() const {
    // Unlike the affected list, the origin list is not replaced when null, so it is tested here;
    // the empty test also prevents a division by zero.
    if (!OriginBoosterTileDataList || OriginBoosterTileDataList->empty())
        return {};
    engine::Vec2 sum;
    for (const BoardTileData& tile : *OriginBoosterTileDataList)
        sum += tile.Position;
    // Origins at (0, 0) and (2, 0) give (1, 0), a point that need not lie on any tile.
    return sum / static_cast<float>(OriginBoosterTileDataList->size());
}

#pragma once
// One set of tiles a booster hits. The tiles are copies taken when the booster was processed, so later
// changes of the board do not reach them; the live tiles are found again by Id.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/rules/board/BoardTileData.h"
#include "game/rules/boosters/BoosterAffectedDataType.h"

// A list of tile copies that two sets (or a set's affected and origin lists) may share, so that a change
// made through one is seen through the other.
using BoardTileDataList = std::vector<BoardTileData>;
using SharedBoardTileDataList = std::shared_ptr<BoardTileDataList>;

class GameplayBoosterAffectedData {
public:
    // The order of the tiles sets the blast timing of sweeping boosters.
    GameplayBoosterAffectedData(::BoosterAffectedDataType type, SharedBoardTileDataList affectedTileDataList);
    GameplayBoosterAffectedData(::BoosterAffectedDataType type, BoardTileDataList affectedTileDataList);
    virtual ~GameplayBoosterAffectedData() = default;

    ::BoosterAffectedDataType BoosterAffectedDataType;
    // Never none: an absent list given at construction becomes an empty one.
    SharedBoardTileDataList AffectedTileDataList;
};

// A set that also names the tiles the effect starts from (a bomb's centre, a cannonball's cell, or for
// area boosters the affected tiles themselves).
class GameplayBoosterAffectedDataWithOrigin final : public GameplayBoosterAffectedData {
public:
    GameplayBoosterAffectedDataWithOrigin(SharedBoardTileDataList affectedTileDataList,
                                          SharedBoardTileDataList originBoosterTileDataList);
    GameplayBoosterAffectedDataWithOrigin(BoardTileDataList affectedTileDataList,
                                          BoardTileDataList originBoosterTileDataList);

    void SetOriginBoosterTileDataList(SharedBoardTileDataList list) {
        OriginBoosterTileDataList = std::move(list);
    }
    // The mean position of the origin tiles; zero when there are none.
    engine::Vec2 GetOriginPosition() const;

    // May be the very list object of AffectedTileDataList; may be none.
    SharedBoardTileDataList OriginBoosterTileDataList;
};

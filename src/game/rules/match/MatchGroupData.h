#pragma once
// A blast group: one line of a match, one special tile's blast, one combo or one booster's hit. It carries
// copies of the tiles it blasts, each with its own delay, so the presentation can play the blasts as a
// timeline: a tile blasts at the group's delay plus its own.
#include <optional>
#include <span>
#include <vector>

#include "data/config/BoosterType.h"
#include "game/rules/board/BoardTileData.h"
#include "game/rules/match/BlastType.h"

struct BlastedTileData {
    // Copies the tile.
    BlastedTileData(const ::BoardTileData& boardTileData, float delay)
        : BoardTileData(boardTileData), Delay(delay) {}

    ::BoardTileData BoardTileData;
    // The tile's own delay within its group, in seconds.
    float Delay;
};

class MatchGroupData {
public:
    // The tile lists are taken in their order, repeats included. `playerBooster` is the player's current
    // booster, which times the tiles of a Booster group.
    MatchGroupData(::BlastType blastType, const BoardTileData& originTileData,
                   std::span<const BoardTileData* const> boardTileDataList,
                   std::span<const BoardTileData* const> boardTileDataListBeforeSwitch, float delay,
                   bool isInitialMatch, std::optional<BoosterType> playerBooster = std::nullopt);

    // The group's delay, plus the record's own when the record is one of this group's blasted records
    // (the same object, not an equal one).
    float GetBlastedTileDelay(const BlastedTileData& record) const;

    ::BlastType BlastType;
    BoardTileData OriginTileData;
    std::vector<BlastedTileData> BlastTileDataList;
    std::vector<BlastedTileData> BlastTileDataListBeforeSwitch;
    // When the group's blast starts, from the start of the move's blast timeline.
    float Delay;
    // True for the groups the move itself made, false for groups they set off and for booster groups.
    bool IsInitialMatch;
};

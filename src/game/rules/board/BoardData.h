#pragma once
// The board of one derby: the live grid, a snapshot of the board as it last settled or stood before the
// last blast, the swipe's tiles, the hint pair, the cascade groups and the last booster effect. Built once
// per derby from a board asset and carried from round to round.
#include <memory>
#include <vector>

#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "game/rules/board/BoardTileGrid.h"
#include "game/rules/match/MatchGroupData.h"

class GameplayBoosterAffectData;
class Match3BoardGenerator;

class BoardData {
public:
    // Generated boards come from `generator`, which also serves the section layout.
    BoardData(std::shared_ptr<const BoardScriptableConfigDataObject> configData, bool spawnTilesAboveBoard,
              Match3BoardGenerator& generator);

    // Makes the live grid (generated, or the authored layout as it stands) with every tile Spawning when
    // `spawnTilesAboveBoard`, Idle otherwise, and refreshes the snapshot from it.
    void CreateBoardData(bool spawnTilesAboveBoard, Match3BoardGenerator& generator);
    // The authored layout, lines of three and moveless layouts included.
    BoardTileGrid CreateBoardDataFromRowConfigDataArray(BoardTileState state) const;
    // A layout of rectangular sections of at least SectionMinTileCount tiles, coloured by the asset's
    // shares; it does not avoid lines of three.
    BoardTileGrid CreateBoardDataFromScratch(BoardTileState state, Match3BoardGenerator& generator) const;

    // Makes `grid` the live grid. The swipe's tiles belonged to the old grid and are forgotten; the hint pair
    // is looked for again on the new one.
    void UpdateBoardTileDataArray(BoardTileGrid grid);
    // Writes a copy of every live tile into the same cell of the snapshot.
    void UpdateBoardTileDataArrayOnBlast();
    // Writes a copy of every tile of `grid` into the same cell of the snapshot.
    void UpdateBoardTileDataArrayOnBlast(const BoardTileGrid& grid);

    void UpdateBoosterAffectData(std::shared_ptr<GameplayBoosterAffectData> record) {
        BoosterAffectData = std::move(record);
    }
    void SetSelectedBoardTileData(BoardTileData* tile) { SelectedBoardTileData = tile; }
    void SetSwitchedBoardTileData(BoardTileData* tile) { SwitchedBoardTileData = tile; }
    void SetCachedValidSwitchBoardTiles(BoardTileData* first, BoardTileData* second);
    void ResetCachedValidSwitchBoardTiles();

    BoardTileGrid TileDataArrayOnBlast;
    BoardTileGrid CurrentTileDataArray;
    const std::shared_ptr<const BoardScriptableConfigDataObject> ConfigData;
    // Tiles of the live grid.
    BoardTileData* SelectedBoardTileData = nullptr;
    BoardTileData* SwitchedBoardTileData = nullptr;
    // Empty when there is no cascade.
    std::vector<MatchGroupData> AutoMatchGroupDataList;
    // Both tiles of the live grid, or both none.
    BoardTileData* CachedValidSelectedBoardTileData = nullptr;
    BoardTileData* CachedValidSwitchedBoardTileData = nullptr;
    std::shared_ptr<GameplayBoosterAffectData> BoosterAffectData;
};

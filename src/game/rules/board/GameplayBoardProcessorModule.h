#pragma once
// Applies a resolved blast to the board: keeps a snapshot of the board as it stood before, empties the
// blasted cells, turns the origin of a long match into a special tile, lets the tiles fall, refills the
// empty cells, scans for the next cascade and renews the hint pair. It also recolours the tiles of a
// colour-change booster and puts the board back to rest once it has settled.
//
// The whole outcome is computed at once; the presentation animates it afterwards from the tiles' state
// changes and the blast groups. Every step walks the groups in list order and each group's records in
// order, and the grid column by column from column 0, row by row from row 0: the order decides which tile
// falls where and which colours the refill draws, which the replays rely on.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ZModule.h"
#include "game/rules/board/BoardColorCountMap.h"
#include "game/rules/board/BoardColorField.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/board/GameplayBoardProcessorModuleData.h"
#include "game/rules/match/MatchGroupData.h"
#include "game/rules/match/SwitchResultData.h"

class BoardTileGrid;
class GameplayBoosterBlastAffectData;
class GameplayBoosterColorChangeAffectData;

class GameplayBoardProcessorModule final : public framework::ZModule<GameplayBoardProcessorModuleData> {
public:
    // The refill shuffles on `random.SharedPick` and falls back on `random.EngineRange`; the module's own
    // generator (for SetPossibleTile) is made now by `generators`.
    explicit GameplayBoardProcessorModule(
        std::shared_ptr<GameplayBoardProcessorModuleData> data, BoardRandom random = BoardRandom::Default(),
        BoardRandomGeneratorFactory& generators = BoardRandomGeneratorFactory::Fresh());

    // A switch that made groups: its Match groups may leave a special tile at their origin.
    void UpdateBoardAfterMatch(SwitchMatchResultData& switchMatchResultData);
    // A cascade step, as a switch, and logged.
    void UpdateBoardAfterAutoMatch(AutoMatchResultData& autoMatchResultData);
    // A blast booster's groups; a booster never leaves special tiles.
    void UpdateBoardAfterBoosterBlast(GameplayBoosterBlastAffectData& boosterBlastAffectData);
    // Gives every affected tile the colour of the record; nothing falls and the snapshot stays.
    void UpdateBoardAfterBoosterColorChange(
        const GameplayBoosterColorChangeAffectData& colorChangeAffectData);
    // Every tile back to Idle, none of them about to turn special.
    void SetBoardToDefault();
    void UpdateBoardDataOnBlast();
    void UpdateBoardDataOnBlast(const BoardTileGrid& boardTileDataArray);

    // Unused by the game: the plain kind of a colour drawn on the module's own generator for that live cell.
    void SetPossibleTile(int columnIndex, int rowIndex, const BoardColorCountMap& tileTypeCounts);
    BoardTileColorType GetPossibleRandomTile(const BoardColorCountMap& tileTypeCounts);
    // The colours with at least one tile left, in the map's order.
    static std::vector<BoardTileColorType> GetPossibleTileTypeList(const BoardColorCountMap& tileTypeCounts);

    // Whether `colorType` at the cell would complete a line with the two tiles to its left or the two below.
    static bool CreatesMatch(const BoardTileGrid& grid, int columnIndex, int rowIndex,
                             BoardTileColorType colorType);
    // The colours a refill may use: those the board's asset gives a share, in the order of the colour
    // enumeration; all six when it gives none.
    static std::vector<BoardTileColorType> GetRefillColorTypeList(const BoardData& boardData);
    // The same into `colors`, which keeps its memory.
    static void FillRefillColorTypeList(const BoardData& boardData, std::vector<BoardTileColorType>& colors);

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    void UpdateBoardAfterBlast(std::vector<MatchGroupData>& matchGroupDataList, bool createSpecialTiles,
                               const char* logHead);
    void SnapshotBoard();
    void MarkBlastedTiles(const std::vector<MatchGroupData>& matchGroupDataList);
    void EmptyBlastedTiles(const std::vector<MatchGroupData>& matchGroupDataList);
    void CheckAndCreateSpecialTile(std::vector<MatchGroupData>& matchGroupDataList);
    void UpdateShiftingTilesStates();
    void FillEmptyTiles();
    void SetValidTile(BoardTileData& tile, int columnIndex, int rowIndex);
    void FindCascadeMatches();
    void UpdateCachedValidSwitchTiles();
    void CountCreatedSpecialTile(BoardTileType tileType);
    static void LogMatchGroups(const char* head, const std::vector<MatchGroupData>& matchGroupDataList);

    BoardRandom _random;
    std::unique_ptr<BoardRandomSource> _possibleTileRandom;
    // The live grid's colours as the cascade scan found them; the hint search that follows reads them too.
    BoardColorField _colors;
    // Scratch for the refill, kept so that refilling allocates nothing.
    std::vector<BoardTileColorType> _refillColors;
    std::vector<BoardTileColorType> _shuffledColors;
};

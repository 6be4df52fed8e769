#pragma once
// Finds the blast groups of the board: the lines a switch forms around its two tiles, the lines of a
// settled board (cascades), the blasts of special tiles and the chains they set off, the combos of two
// special tiles and the groups of a blast booster. It computes groups and changes no tile (a combo only
// moves the switched copy onto the selected tile's position, so both blast from one place).
//
// One check (a switch, a cascade scan or a booster) builds its groups into one list in the order they are
// made and keeps the ids of every tile it has placed in a group, so a tile blasts at most once per check.
// Every cell is read from the working board: a switch's trial board, which the switch verification sets
// for its check; the current grid, which the cascade scan and the booster check set for theirs. Grids are
// scanned column by column from column 0, and within a column row by row from row 0; that order decides the
// order of the groups and of the random draws, which the presentation and the replays rely on.
//
// Main thread only: the working board and the random sources are process-wide.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/board/BoardTileEnums.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/board/BoardTileGrid.h"
#include "game/rules/match/BlastType.h"
#include "game/rules/match/BlastedTileIdList.h"
#include "game/rules/match/MatchGroupData.h"

class BoardColorField;
class BoardData;
class GameplayBoosterBlastAffectData;

using MatchGroupDataList = std::vector<MatchGroupData>;

struct MatchChecker {
    // Makes a grid the working board for as long as the scope lives, and puts back the board that was
    // working before when it ends (also when a check throws), so the checker never keeps a grid that has
    // gone. Scopes nest; they live on the stack, so they end in the reverse order of their start.
    class BoardScope {
    public:
        explicit BoardScope(const BoardTileGrid& boardTileDataArray);
        ~BoardScope();
        BoardScope(const BoardScope&) = delete;
        BoardScope& operator=(const BoardScope&) = delete;

    private:
        const BoardTileGrid* _previous;
    };

    // The working board; none outside every scope (a check without one finds nothing).
    static const BoardTileGrid* BoardTileDataArray();

    // Thunder draws come from the engine's integer range and a booster's random delays from its float
    // range; tests script them here. ResetRandom goes back to the engine's own source.
    static void SetRandom(BoardRandomSource& engineRange, BoardFloatRandomSource& engineFloatRange);
    static void ResetRandom();

    // The groups a switch forms, the selected tile's first; empty when it forms none. Both tiles are the
    // copies in their new cells on the working (trial) board. Two special tiles always make a combo.
    static MatchGroupDataList CheckForMatch(BoardTileData& selectedTileData, BoardTileData& switchedTileData,
                                            const BoardTileGrid& boardTileDataArrayBeforeMatch);
    // Adds the line group around one switched tile (a straight line, or a horizontal and a vertical line
    // crossing at the tile: L, T and cross shapes), then sets off its special tiles. Line finding does not
    // look at which tiles are blasted already.
    static void CheckForMatchAt(const BoardTileData& originTileData, const BoardTileData& otherTileData,
                                const BoardTileGrid& boardTileDataArrayBeforeMatch,
                                MatchGroupDataList& matchGroupDataList, BlastedTileIdList& blastedTileIdList);
    // The combo group of two special tiles, its parts around the cell where the two meet, and their chains.
    static void CheckSpecialComboMatch(BoardTileData& selectedTileData, BoardTileData& switchedTileData,
                                       MatchGroupDataList& matchGroupDataList,
                                       const BoardTileGrid& boardTileDataArrayBeforeMatch,
                                       BlastedTileIdList& blastedTileIdList);
    // Sets off a special tile that the group at `originMatchGroupIndex` of the list has just taken, during
    // a switch: a tile goes on unless it already is the origin of a group other than a line. Groups are
    // named by their place in the list because the list grows while chains run.
    static void CheckSpecialTileMatchGroupData(const BoardTileData& originTileData,
                                               const BoardTileGrid& boardTileDataArrayBeforeMatch,
                                               std::size_t originMatchGroupIndex,
                                               MatchGroupDataList& matchGroupDataList,
                                               BlastedTileIdList& blastedTileIdList);

    // The cascade groups of a settled board, found on its current grid (which becomes the working board).
    static MatchGroupDataList FindMatches(const BoardData& boardData);
    // The same with the colours of that grid loaded already.
    static MatchGroupDataList FindMatches(const BoardData& boardData, const BoardColorField& colors);
    // As CheckSpecialTileMatchGroupData, for cascades and boosters: a tile that is the origin of a booster
    // group goes on too.
    static void CheckSpecialTileMatchGroupDataBoosterAndAuto(
        const BoardTileData& originTileData, const BoardTileGrid& boardTileDataArrayBeforeMatch,
        std::size_t originMatchGroupIndex, MatchGroupDataList& matchGroupDataList,
        BlastedTileIdList& blastedTileIdList);

    // One Booster group per affected set, timed by the booster, then the chains of the special tiles they
    // hit; stores the groups in the record. The board's current grid becomes the working board.
    // `boosterType` is the booster being used, which also times the tiles inside its groups.
    static void CheckBoosterMatchGroupData(GameplayBoosterBlastAffectData& boosterBlastAffectData,
                                           const BoardData& boardData, BoosterType boosterType);

    // The kind of the combo of two tile kinds; Match when either is plain.
    static BlastType GetBlastType(BoardTileType originTileType, BoardTileType otherTileType);
    // When a group starts: a thunder tile in a line, and every combo with a thunder, waits for the thunder's
    // effect.
    static float GetDelay(std::span<const BoardTileData* const> matchedTileDataList, BlastType blastType);
    static std::string GetTileLog(const BoardTileData& boardTileData);

private:
    using TileList = std::vector<const BoardTileData*>;

    // The state one check shares down its chains.
    struct Check {
        const BoardTileGrid& Board;
        const BoardTileGrid& Before;
        MatchGroupDataList& Groups;
        BlastedTileIdList& Blasted;
        // Cascades and boosters set tiles off behind a wider guard than a switch.
        bool BoosterAndAuto;
    };

    static BoardRandomSource& EngineRange();
    static BoardFloatRandomSource& EngineFloatRange();

    // Places the working board's tile at the cell in a group's lists and marks it blasted.
    static void ProcessBlastedTileData(const Check& check, int columnIndex, int rowIndex, TileList& matched,
                                       TileList& matchedBeforeMatch);
    static void Record(const Check& check, const BoardTileData& tile, TileList& matched,
                       TileList& matchedBeforeMatch);
    // Places the cell's tile when the cell is on the board and its tile not blasted yet.
    static void TakeIfFree(const Check& check, int columnIndex, int rowIndex, TileList& matched,
                           TileList& matchedBeforeMatch);

    static void CheckLineMatch(const BoardTileGrid& board, int col, int row, bool isHorizontal,
                               BoardTileColorType tileType, TileList& matches);
    static bool CheckInsertTileToMatchList(const BoardTileGrid& board, int checkCol, int checkRow,
                                           BoardTileColorType tileType, TileList& matches);
    static void FindMatch(const Check& check, int startColumnIndex, int startRowIndex, bool horizontal,
                          TileList& run);
    static void FindHorizontalAutoMatch(const Check& check, int startColumnIndex, int startRowIndex,
                                        TileList& run);
    static void FindVerticalAutoMatch(const Check& check, int startColumnIndex, int startRowIndex,
                                      TileList& run);
    static MatchGroupData CreateMatchGroupData(const TileList& matchedBoardTileDataList,
                                               const BoardTileData* mergeTile);

    static std::size_t Append(const Check& check, MatchGroupData&& group);
    // The moment the parent group blasts the tile: its delay plus the tile's own there.
    static float ParentDelay(const Check& check, std::size_t parentIndex, const std::string& tileId);

    static void SetOff(const Check& check, const BoardTileData& originTileData, std::size_t parentIndex);
    static void CheckArrowSpecialTileMatchGroupData(const Check& check, const BoardTileData& originTileData,
                                                    std::size_t parentIndex);
    static void CheckBombSpecialTileMatchGroupData(const Check& check, const BoardTileData& originTileData,
                                                   std::size_t parentIndex);
    static void CheckThunderSpecialTileMatchGroupData(const Check& check, const BoardTileData& originTileData,
                                                      std::size_t parentIndex);
    // Appends a set-off tile's group and at once sets off the special tiles it took, depth first.
    static void AppendAndChain(const Check& check, BlastType blastType, const BoardTileData& originTileData,
                               std::size_t parentIndex, TileList& tiles, TileList& tilesBeforeMatch);

    // The shapes, each visiting its cells in a fixed order.
    static void WalkLine(const Check& check, BoardTileArrowType arrowType, int column, int row,
                         TileList& tiles, TileList& tilesBeforeMatch);
    static void WalkBomb(const Check& check, int column, int row, int horizontalAreaSize,
                         int verticalAreaSize, TileList& tiles, TileList& tilesBeforeMatch);
    static void WalkRing(const Check& check, int column, int row, TileList& tiles,
                         TileList& tilesBeforeMatch);
    // `count` draws among the candidate cells; a draw on a blasted tile is lost and its cell stays.
    static void DrawThunder(const Check& check, const BoardTileData& thunderTileData,
                            std::vector<int>& candidateCells, int count, TileList& tiles,
                            TileList& tilesBeforeMatch);

    static void CheckSpecialComboTileMatchGroupData(const Check& check, BlastType blastType,
                                                    const BoardTileData& selectedTileData,
                                                    const BoardTileData& switchedTileData,
                                                    std::size_t originMatchGroupIndex);
};

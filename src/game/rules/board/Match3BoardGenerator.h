#pragma once
// Fills a board so that no line of three stands on it and at least one swap makes a line, and reshuffles a
// board that has no move left while keeping its special tiles. Answers new grids and never changes a board.
#include <vector>

#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "game/rules/board/BoardColorCountMap.h"
#include "game/rules/board/BoardColorField.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/board/BoardTileGrid.h"

class BoardData;

// A special tile kept for a reshuffle.
struct PossibleTileData {
    PossibleTileData(BoardTileConfigDataPtr configData, BoardTileColorType tileColorType)
        : ConfigData(std::move(configData)), TileColorType(tileColorType) {}
    BoardTileConfigDataPtr ConfigData;
    BoardTileColorType TileColorType;
};

class Match3BoardGenerator {
public:
    // Whole fresh boards tried before the last one is kept as it is.
    static constexpr int kMaxBoardAttempts = 1000;
    // Draws for one cell of a reshuffle before it checks whether any tile left can go there at all.
    static constexpr int kCellDrawsBeforeCheck = 16;
    // Draws for one cell of a reshuffle, where some tile left fits, before it gives up and makes a fresh
    // board (only a broken random source misses that often).
    static constexpr int kMaxCellRedraws = 100000;

    Match3BoardGenerator(const IBoardTileConfigDataLookup& tiles, BoardRandom random);

    // A new grid of the asset's size, every tile plain and in `state`.
    BoardTileGrid GenerateBoard(const BoardScriptableConfigDataObject& asset, BoardTileState state);
    // A reshuffled grid for the board, keeping its special tiles (kind, colour, arrow direction) on random
    // cells; a fresh board without them when the reshuffle has no move.
    BoardTileGrid GenerateBoard(const BoardData& board, BoardTileState state);
    BoardTileGrid RegenerateBoardWithPossibleMoves(const BoardScriptableConfigDataObject& asset,
                                                   const BoardTileGrid& grid, BoardTileState state);
    static bool HasPossibleMoves(const BoardTileGrid& grid);

    // Counts of a fresh board: each share p, in order, as p / 100 x cells rounded half to even.
    static BoardColorCountMap GetFreshColorCounts(const BoardScriptableConfigDataObject& asset);

    const IBoardTileConfigDataLookup& Tiles() const { return _tiles; }
    BoardRandom& Random() { return _random; }

private:
    // Whether some draw of the reshuffle at the cell can give a tile that completes no line there: a special
    // tile left, or a colour the weighted plain draw can come out with while plain tiles are left.
    bool AnyDrawFits(int column, int row, const int* plainColors, int plainColorCount, int plainLeft,
                     const BoardColorCountMap& counts) const;
    bool TryFreshColors(const BoardScriptableConfigDataObject& asset, const BoardColorCountMap& start);
    int SelectTileColorType(const int* candidates, int candidateCount, const BoardColorCountMap& counts);
    BoardTileGrid BuildGrid(BoardTileState state);
    // The plain kind of every colour of the counts; false when none of them has one.
    bool LoadPlainKinds(const BoardColorCountMap& counts);
    BoardTileConfigDataPtr SpecialKind(const PossibleTileData& special) const;

    const IBoardTileConfigDataLookup& _tiles;
    BoardRandom _random;
    // Scratch kept between calls so that generating allocates only the grid itself.
    BoardColorField _field;
    // Per cell: a colour (below kBoardTileColorTypeCount) for a plain tile, otherwise
    // kBoardTileColorTypeCount + the index of a special tile's kind in _placedSpecialKinds.
    std::vector<int> _cellKinds;
    std::vector<PossibleTileData> _specials;
    std::vector<BoardTileConfigDataPtr> _placedSpecialKinds;
    std::array<BoardTileConfigDataPtr, kBoardTileColorTypeCount> _plainKinds;
};

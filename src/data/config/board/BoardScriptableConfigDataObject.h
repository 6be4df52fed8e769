#pragma once
// The authored board: its size and either a fixed layout or the colour mix of a board generated at run time.
#include <string>
#include <utility>
#include <vector>

#include "data/config/board/IBoardTileConfigDataLookup.h"

struct BoardDimensionsConfigData {
    int ColumnCount = 0;
    int RowCount = 0;
};

// One column of an authored layout; slot index = row, row 0 at the bottom.
class BoardRowConfigData {
public:
    BoardRowConfigData() = default;
    explicit BoardRowConfigData(int size) { CreateRow(size); }

    void CreateRow(int size);
    void ClearRow();

    int Size = 0;
    std::vector<BoardTileConfigDataPtr> BoardTileConfigDataArray;
};

// Colour shares in percent of the board's cells. The order is the order in which generation tries and
// weighs the colours, so it is kept as authored.
using BoardTileColorTypePercentageMap = std::vector<std::pair<BoardTileColorType, float>>;

class BoardScriptableConfigDataObject {
public:
    BoardScriptableConfigDataObject();

    // Replaces the layout by ColumnCount columns of RowCount empty slots.
    void CreateNewBoard();
    // Empties every slot of the first ColumnCount columns.
    void Clear();

    // True when the layout has ColumnCount columns of at least RowCount slots and no slot is empty; the
    // first problem found is described in `problem`.
    bool IsLayoutComplete(std::string* problem = nullptr) const;

    // The tiles of a colour on a board generated from the shares: its share of the cells, rounded.
    int GeneratedTileCount(float share) const;
    // False (with the reason) when no board generated from the shares can have a move: a move makes a
    // line of three, so a board needs a side of three and a colour with at least three tiles.
    // Regenerating such a board would never end.
    bool CanHoldAMove(std::string* problem = nullptr) const;

    std::string Id;
    BoardDimensionsConfigData DimensionsData;
    bool BoardWillBeCreatedInGame = false;
    // One entry per column, index = column.
    std::vector<BoardRowConfigData> BoardRowConfigDataArray;
    int SectionMinTileCount = 0;
    BoardTileColorTypePercentageMap TileColorTypePercentage;
};

#pragma once
// The colours of a board as a byte per cell with a two-cell border of "off the board" around it, so line
// tests and the move search read neighbours without bounds checks. Used by the generator and the move
// search; holds no tiles.
#include <array>
#include <cstdint>
#include <vector>

#include "game/rules/board/BoardTileIndexData.h"

class BoardTileGrid;

class BoardColorField {
public:
    static constexpr std::uint8_t kOffBoard = 0xFF;
    // A cell on the board without a tile (or a tile without a kind): never matches anything.
    static constexpr std::uint8_t kNoColor = 0xFE;

    BoardColorField() = default;
    BoardColorField(const BoardColorField&) = delete;
    BoardColorField& operator=(const BoardColorField&) = delete;

    // A board of that size with every cell empty.
    void Reset(int columnCount, int rowCount);
    void Load(const BoardTileGrid& grid);

    int ColumnCount() const { return _columns; }
    int RowCount() const { return _rows; }
    void Set(int column, int row, std::uint8_t color) { _data[Index(column, row)] = color; }
    std::uint8_t Get(int column, int row) const { return _data[Index(column, row)]; }

    // True when the two cells to the left, or the two cells below, hold `color`. Cells are filled column by
    // column and row by row, so these are the only lines a new tile can complete.
    bool CompletesLine(int column, int row, std::uint8_t color) const {
        const std::uint8_t* p = _data + Index(column, row);
        return (p[-_stride] == color && p[-2 * _stride] == color) || (p[-1] == color && p[-2] == color);
    }

    // The same test for every colour at once: bit k is set when colour k would complete a line.
    unsigned LineColors(int column, int row) const {
        const std::uint8_t* p = _data + Index(column, row);
        unsigned mask = 0;
        if (p[-_stride] == p[-2 * _stride] && p[-_stride] < kNoColor)
            mask |= 1u << p[-_stride];
        if (p[-1] == p[-2] && p[-1] < kNoColor)
            mask |= 1u << p[-1];
        return mask;
    }

    // True when the cell and the two above it, or the cell and the two to its right, hold one colour: the
    // runs a cascade scan starts from a cell.
    bool StartsLine(int column, int row) const {
        const std::uint8_t* p = _data + Index(column, row);
        const std::uint8_t k = *p;
        // Bitwise rather than short-circuit: the four reads are always in the border, and the outcome of
        // each comparison is too random to branch on.
        return k < kNoColor && (((p[1] == k) & (p[2] == k)) | ((p[_stride] == k) & (p[2 * _stride] == k)));
    }

    // The first swap, in scan order (column by column, row by row; right, left, up, down), that makes a line
    // of three for the moved tile. Only colours count.
    bool FindFirstMove(BoardTileIndexData& from, BoardTileIndexData& to) const;

private:
    int Index(int column, int row) const { return (column + 2) * _stride + (row + 2); }

    int _columns = 0;
    int _rows = 0;
    int _stride = 0;
    // Left uninitialised: Reset writes every byte a board of that size reads, and fields are made per search.
    std::array<std::uint8_t, 512> _small;
    std::vector<std::uint8_t> _large;
    std::uint8_t* _data = _small.data();
};

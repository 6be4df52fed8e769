#pragma once
// A tile's cell on the board: column 0 at the left, row 0 at the bottom.

struct BoardTileIndexData {
    int ColumnIndex = 0;
    int RowIndex = 0;

    constexpr BoardTileIndexData() = default;
    constexpr BoardTileIndexData(int columnIndex, int rowIndex)
        : ColumnIndex(columnIndex), RowIndex(rowIndex) {}

    constexpr bool IsEqual(const BoardTileIndexData& other) const {
        return ColumnIndex == other.ColumnIndex && RowIndex == other.RowIndex;
    }
    constexpr bool operator==(const BoardTileIndexData&) const = default;
};

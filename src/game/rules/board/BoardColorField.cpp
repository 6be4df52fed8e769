#include "game/rules/board/BoardColorField.h"

#include <algorithm>
#include <cstring>

#include "game/rules/board/BoardTileGrid.h"

void BoardColorField::Reset(int columnCount, int rowCount) {
    _columns = std::max(0, columnCount);
    _rows = std::max(0, rowCount);
    _stride = _rows + 4;
    const std::size_t size = static_cast<std::size_t>(_columns + 4) * static_cast<std::size_t>(_stride);
    if (size <= _small.size()) {
        _data = _small.data();
    } else {
        _large.resize(size);
        _data = _large.data();
    }
    std::memset(_data, kOffBoard, size);
    for (int c = 0; c < _columns; ++c)
        std::memset(_data + Index(c, 0), kNoColor, static_cast<std::size_t>(_rows));
}

void BoardColorField::Load(const BoardTileGrid& grid) {
    Reset(grid.ColumnCount(), grid.RowCount());
    auto cells = grid.Cells();
    std::size_t i = 0;
    for (int c = 0; c < _columns; ++c) {
        std::uint8_t* column = _data + Index(c, 0);
        for (int r = 0; r < _rows; ++r, ++i) {
            const BoardTileData* tile = cells[i];
            if (tile && tile->ConfigData)
                column[r] = static_cast<std::uint8_t>(tile->ConfigData->TileColorType);
        }
    }
}

namespace {
// A tile of colour k moved into cell d (from the side `step` points away from) makes a line when two cells of
// colour k stand beyond d, on one side of d across the move, on the other side, or on both sides.
// Bitwise rather than short-circuit: every read stays within the border, and the comparisons are too random
// to branch on.
inline bool MakesLine(const std::uint8_t* d, int step, int across, std::uint8_t k) {
    const bool beyond = (d[step] == k) & (d[2 * step] == k);
    const bool up = d[across] == k, down = d[-across] == k;
    return beyond | (up & (d[2 * across] == k)) | (down & (d[-2 * across] == k)) | (up & down);
}
}  // namespace

bool BoardColorField::FindFirstMove(BoardTileIndexData& from, BoardTileIndexData& to) const {
    const int s = _stride;
    // Right, left, up, down; a sideways move checks across by rows, an upright one by columns.
    const int steps[4] = {s, -s, 1, -1};
    const int across[4] = {1, 1, s, s};
    for (int c = 0; c < _columns; ++c) {
        const std::uint8_t* x = _data + Index(c, 0);
        for (int r = 0; r < _rows; ++r, ++x) {
            const std::uint8_t k = *x;
            if (k >= kNoColor)
                continue;
            for (int dir = 0; dir < 4; ++dir) {
                const std::uint8_t* d = x + steps[dir];
                // An empty neighbour is nothing to swap with (and the line test would read beyond the
                // border).
                if ((*d >= kNoColor) | (*d == k))
                    continue;
                if (MakesLine(d, steps[dir], across[dir], k)) {
                    from = {c, r};
                    const int off = steps[dir];
                    to = {c + (off == s ? 1 : off == -s ? -1 : 0), r + (off == 1 ? 1 : off == -1 ? -1 : 0)};
                    return true;
                }
            }
        }
    }
    return false;
}

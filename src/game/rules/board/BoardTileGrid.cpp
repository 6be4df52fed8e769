#include "game/rules/board/BoardTileGrid.h"

#include <algorithm>
#include <cassert>

BoardTileGrid::Store::Store(std::size_t capacity) {
    _blocks.emplace_back();
    _blocks.back().reserve(std::max<std::size_t>(capacity, 4));
}

void BoardTileGrid::Store::Grow() {
    std::size_t next = _blocks.back().capacity() * 2;
    _blocks.emplace_back();
    _blocks.back().reserve(next);
}

void BoardTileGrid::Store::Clear() {
    _blocks.resize(1);
    _blocks.front().clear();
}

BoardTileGrid::BoardTileGrid(int columnCount, int rowCount)
    : _columns(std::max(0, columnCount)),
      _rows(std::max(0, rowCount)),
      _cells(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), nullptr),
      _cellOfHandle(_cells.size(), -1) {}

BoardTileGrid::Store& BoardTileGrid::OwnStore() {
    if (!_ownsFirstStore) {
        _stores.insert(_stores.begin(), std::make_shared<Store>(_cells.size()));
        _ownsFirstStore = true;
    }
    return *_stores.front();
}

void BoardTileGrid::NoteHandle(const BoardTileData* tile, int cell) {
    if (!tile || tile->_handle == BoardTileData::kNoHandle)
        return;
    // A handle far beyond this grid's size came from elsewhere; such tiles are found by the scan instead.
    const std::size_t limit = _cells.size() * 4 + 64;
    if (tile->_handle >= limit)
        return;
    if (tile->_handle >= _cellOfHandle.size())
        _cellOfHandle.resize(tile->_handle + 1, -1);
    _cellOfHandle[tile->_handle] = cell;
}

void BoardTileGrid::Adopt(BoardTileData& tile, int column, int row) {
    if (tile._handle == BoardTileData::kNoHandle)
        tile._handle = _nextHandle;
    _nextHandle = std::max(_nextHandle, tile._handle + 1);
    assert(Contains(column, row));
    if (!Contains(column, row))
        return;
    int cell = CellIndex(column, row);
    _cells[static_cast<std::size_t>(cell)] = &tile;
    NoteHandle(&tile, cell);
}

void BoardTileGrid::Set(int column, int row, BoardTileData* tile) {
    assert(Contains(column, row));
    if (!Contains(column, row))
        return;
    int cell = CellIndex(column, row);
    _cells[static_cast<std::size_t>(cell)] = tile;
    NoteHandle(tile, cell);
}

void BoardTileGrid::Swap(const BoardTileIndexData& a, const BoardTileIndexData& b) {
    assert(Contains(a.ColumnIndex, a.RowIndex) && Contains(b.ColumnIndex, b.RowIndex));
    if (!Contains(a.ColumnIndex, a.RowIndex) || !Contains(b.ColumnIndex, b.RowIndex))
        return;
    int ca = CellIndex(a.ColumnIndex, a.RowIndex), cb = CellIndex(b.ColumnIndex, b.RowIndex);
    std::swap(_cells[static_cast<std::size_t>(ca)], _cells[static_cast<std::size_t>(cb)]);
    NoteHandle(_cells[static_cast<std::size_t>(ca)], ca);
    NoteHandle(_cells[static_cast<std::size_t>(cb)], cb);
}

BoardTileGrid BoardTileGrid::ShallowCopy() const {
    BoardTileGrid copy;
    copy._columns = _columns;
    copy._rows = _rows;
    copy._cells = _cells;
    copy._stores = _stores;
    copy._ownsFirstStore = false;
    copy._cellOfHandle = _cellOfHandle;
    copy._nextHandle = _nextHandle;
    return copy;
}

void BoardTileGrid::AssignCopiesOf(const BoardTileGrid& source) {
    if (&source == this)
        return;
    // Reuse our own tiles' memory when nobody else holds it.
    bool reuse = _ownsFirstStore && _stores.size() == 1 && _stores.front().use_count() == 1;
    _columns = source._columns;
    _rows = source._rows;
    _cells.assign(source._cells.size(), nullptr);
    if (reuse) {
        _stores.front()->Clear();
    } else {
        _stores.clear();
        _ownsFirstStore = false;
    }
    _cellOfHandle.assign(_cellOfHandle.size(), -1);
    _nextHandle = 0;
    for (std::size_t i = 0; i < source._cells.size(); ++i) {
        const BoardTileData* tile = source._cells[i];
        if (!tile)
            continue;
        Emplace(static_cast<int>(i) / _rows, static_cast<int>(i) % _rows, *tile);
    }
}

BoardTileData* BoardTileGrid::FindById(std::string_view id, std::uint32_t handleHint) const {
    if (handleHint < _cellOfHandle.size()) {
        std::int32_t cell = _cellOfHandle[handleHint];
        if (cell >= 0) {
            BoardTileData* tile = _cells[static_cast<std::size_t>(cell)];
            if (tile && tile->Id == id)
                return tile;
        }
    }
    for (BoardTileData* tile : _cells)
        if (tile && tile->Id == id)
            return tile;
    return nullptr;
}

#include "game/rules/board/BoardTileGrid.h"

#include <algorithm>
#include <cassert>

namespace {
// Out of the copy loop: snapshot tiles rarely have anyone listening.
[[gnu::noinline]] void DropSubscribers(BoardTileData& tile) {
    tile.StateChangedEvent.Clear();
}

// Makes a recycled slot what a copy of `tile` made anew would be: the tile's data and handle, and nobody
// listening. Most slots of a snapshot hold the same tile as the step before, unchanged.
inline void RewriteAsCopy(BoardTileData& slot, const BoardTileData& tile) {
    if (!slot.SameDataAs(tile))
        slot = tile;
    if (slot.StateChangedEvent.HasSubscribers())
        DropSubscribers(slot);
}

// Handles from this limit on came from elsewhere; such tiles are found by the scan instead.
inline std::size_t HandleLimit(std::size_t cellCount) {
    return cellCount * 4 + 64;
}

// Notes in the handle table that the tile of `handle` stands in `cell`, as NoteHandle does, with the limit
// worked out once by the copy loops.
inline void NoteCellOfHandle(std::vector<std::int32_t>& cellOfHandle, std::uint32_t handle, std::size_t cell,
                             std::size_t limit) {
    if (handle == BoardTileData::kNoHandle || handle >= limit)
        return;
    if (handle >= cellOfHandle.size())
        cellOfHandle.resize(handle + 1, -1);
    cellOfHandle[handle] = static_cast<std::int32_t>(cell);
}
}  // namespace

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
    _recycled = _rewritten = 0;
}

void BoardTileGrid::Store::Recycle() {
    _blocks.resize(1);
    _recycled = _blocks.front().size();
    _rewritten = 0;
}

void BoardTileGrid::Store::Seal() {
    // Slots are rewritten before any tile is added, so the ones left over are the last.
    std::vector<BoardTileData>& first = _blocks.front();
    first.erase(first.begin() + static_cast<std::ptrdiff_t>(_rewritten),
                first.begin() + static_cast<std::ptrdiff_t>(_recycled));
    _recycled = _rewritten = 0;
}

BoardTileGrid::BoardTileGrid(int columnCount, int rowCount)
    : _columns(std::max(0, columnCount)),
      _rows(std::max(0, rowCount)),
      _cells(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), nullptr),
      _cellOfHandle(_cells.size(), -1) {}

BoardTileGrid::Store& BoardTileGrid::TakeOwnStore() {
    _stores.insert(_stores.begin(),
                   _spareStore ? std::move(_spareStore) : std::make_shared<Store>(_cells.size()));
    _spareStore.reset();
    _ownsFirstStore = true;
    return *_stores.front();
}

void BoardTileGrid::Set(int column, int row, BoardTileData* tile) {
    _asLastCopied = false;
    assert(Contains(column, row));
    if (!Contains(column, row))
        return;
    int cell = CellIndex(column, row);
    _cells[static_cast<std::size_t>(cell)] = tile;
    NoteHandle(tile, cell);
}

void BoardTileGrid::Swap(const BoardTileIndexData& a, const BoardTileIndexData& b) {
    _asLastCopied = false;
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

void BoardTileGrid::AssignShallowCopyOf(const BoardTileGrid& source) {
    if (&source == this)
        return;
    if (_ownsFirstStore && _stores.front().use_count() == 1) {
        _spareStore = std::move(_stores.front());
        _spareStore->Clear();
    }
    _columns = source._columns;
    _rows = source._rows;
    _cells = source._cells;
    _stores = source._stores;
    _ownsFirstStore = false;
    _cellOfHandle = source._cellOfHandle;
    _nextHandle = source._nextHandle;
    _asLastCopied = false;
}

bool BoardTileGrid::RewriteCopiesInPlace(const BoardTileGrid& source) {
    // The shape the last copy left: same size, each cell on its own slot of our one store, in cell order,
    // nothing moved since, and a source whose every cell holds a tile that has a handle. What this loop then
    // writes is what the full copy would write; a source outside that shape sends the caller to the full
    // copy, which rewrites every slot and so leaves no trace of what was done here first.
    if (!_asLastCopied || _columns != source._columns || _rows != source._rows ||
        _cells.size() != source._cells.size() || !_ownsFirstStore || _stores.size() != 1 ||
        _stores.front().use_count() != 1)
        return false;
    const std::size_t cellCount = _cells.size();
    BoardTileData* const slots = _stores.front()->SoleBlockOf(cellCount);
    if (!slots)
        return false;
    BoardTileData* const* from = source._cells.data();
    BoardTileData* const* to = _cells.data();
    // The handle table and counter as the full copy works them out: the counter past the highest handle,
    // the table cleared, grown to the highest handle below the limit, and each such handle at the last
    // cell holding it (cells run in order, so a later cell overwrites an earlier one). Tiles move between
    // cells at nearly every step, so the table is rewritten in the copy loop rather than checked first.
    const std::size_t handleLimit = HandleLimit(cellCount);
    std::fill(_cellOfHandle.begin(), _cellOfHandle.end(), -1);
    std::uint32_t nextHandle = 0;
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        const BoardTileData* tile = from[cell];
        BoardTileData& slot = slots[cell];
        if (!tile || tile->_handle == BoardTileData::kNoHandle || to[cell] != &slot)
            return false;
        // What `slot = *tile` does, field by field: the plain values are stored outright, which costs less
        // than comparing them first, and the id and the kind only when they differ.
        const std::uint32_t handle = tile->_handle;
        slot.IndexData = tile->IndexData;
        slot.Scale = tile->Scale;
        slot.Position = tile->Position;
        slot.State = tile->State;
        slot.ConvertToSpecialTile = tile->ConvertToSpecialTile;
        slot._handle = handle;
        if (!SameBoardTileId(slot.Id, tile->Id)) [[unlikely]]
            slot.Id = tile->Id;
        if (slot.ConfigData != tile->ConfigData) [[unlikely]]
            slot.ConfigData = tile->ConfigData;
        if (slot.StateChangedEvent.HasSubscribers()) [[unlikely]]
            DropSubscribers(slot);
        nextHandle = std::max(nextHandle, handle + 1);
        if (handle < handleLimit) {
            if (handle >= _cellOfHandle.size()) [[unlikely]]
                _cellOfHandle.resize(std::size_t{handle} + 1, -1);
            _cellOfHandle[handle] = static_cast<std::int32_t>(cell);
        }
    }
    _nextHandle = nextHandle;
    return true;
}

void BoardTileGrid::AssignCopiesOf(const BoardTileGrid& source) {
    if (&source == this)
        return;
    // Snapshots are taken twice per step over a grid that changed in a few cells, if at all.
    if (RewriteCopiesInPlace(source))
        return;
    // Reuse our own tiles' memory when nobody else holds it.
    bool reuse = _ownsFirstStore && _stores.size() == 1 && _stores.front().use_count() == 1;
    _columns = source._columns;
    _rows = source._rows;
    const std::size_t cellCount = source._cells.size();
    _cells.resize(cellCount);
    if (reuse) {
        _stores.front()->Recycle();
    } else {
        _stores.clear();
        _ownsFirstStore = false;
    }
    std::fill(_cellOfHandle.begin(), _cellOfHandle.end(), -1);
    // As Adopt, cell by cell. A snapshot is taken twice per step and nearly every slot already holds what
    // it is given, so the loop works on locals: the handle counter is written back once at the end.
    Store& store = OwnStore();
    std::uint32_t nextHandle = 0;
    const std::size_t handleLimit = HandleLimit(cellCount);
    BoardTileData* const* from = source._cells.data();
    BoardTileData** to = _cells.data();
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        const BoardTileData* tile = from[cell];
        if (!tile) {
            to[cell] = nullptr;
            continue;
        }
        BoardTileData* copy = store.NextRecycled();
        if (copy)
            RewriteAsCopy(*copy, *tile);
        else
            copy = &store.Add(*tile);
        if (copy->_handle == BoardTileData::kNoHandle)
            copy->_handle = nextHandle;
        const std::uint32_t handle = copy->_handle;
        nextHandle = std::max(nextHandle, handle + 1);
        to[cell] = copy;
        NoteCellOfHandle(_cellOfHandle, handle, cell, handleLimit);
    }
    _nextHandle = nextHandle;
    store.Seal();
    _asLastCopied = true;
}

BoardTileData* BoardTileGrid::FindById(std::string_view id, std::uint32_t handleHint) const {
    if (handleHint < _cellOfHandle.size()) {
        std::int32_t cell = _cellOfHandle[handleHint];
        if (cell >= 0) {
            BoardTileData* tile = _cells[static_cast<std::size_t>(cell)];
            if (tile && SameBoardTileId(tile->Id, id))
                return tile;
        }
    }
    for (BoardTileData* tile : _cells)
        if (tile && SameBoardTileId(tile->Id, id))
            return tile;
    return nullptr;
}

#pragma once
// A board grid indexed [column, row] (column 0 at the left, row 0 at the bottom). Cells refer to tile
// objects: a grid owns the tiles made in it, and a shallow copy refers to the same objects and keeps them
// alive. Tiles never move in memory, so pointers to them stay valid while their owner lives.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "game/rules/board/BoardTileData.h"

class BoardTileGrid {
public:
    BoardTileGrid() = default;
    // Every cell starts empty.
    BoardTileGrid(int columnCount, int rowCount);
    BoardTileGrid(BoardTileGrid&&) noexcept = default;
    BoardTileGrid& operator=(BoardTileGrid&&) noexcept = default;
    // Copies are explicit: ShallowCopy() or AssignCopiesOf().
    BoardTileGrid(const BoardTileGrid&) = delete;
    BoardTileGrid& operator=(const BoardTileGrid&) = delete;

    int ColumnCount() const { return _columns; }
    int RowCount() const { return _rows; }
    int CellCount() const { return _columns * _rows; }
    bool Contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < _columns && row < _rows;
    }
    // None off the board or for an empty cell.
    BoardTileData* At(int column, int row) const {
        return Contains(column, row) ? _cells[CellIndex(column, row)] : nullptr;
    }
    BoardTileData* At(const BoardTileIndexData& cell) const { return At(cell.ColumnIndex, cell.RowIndex); }

    // Every cell, column by column from column 0 and row by row from row 0 inside a column.
    std::span<BoardTileData* const> Cells() const { return _cells; }

    // Makes a tile owned by this grid and puts it into the cell.
    template <class... Args>
    BoardTileData& Emplace(int column, int row, Args&&... args) {
        BoardTileData& tile = OwnStore().Add(std::forward<Args>(args)...);
        Adopt(tile, column, row);
        return tile;
    }
    // Puts a tile owned elsewhere into the cell; its owner must outlive this grid's use of it.
    void Set(int column, int row, BoardTileData* tile);
    // Exchanges what the two cells hold. Tiles' index records are the caller's business.
    void Swap(const BoardTileIndexData& a, const BoardTileIndexData& b);

    // A grid of the same size holding the same tile objects.
    BoardTileGrid ShallowCopy() const;
    // Becomes such a copy of `source` in place, keeping this grid's memory for the tiles it makes next;
    // the tiles it made before are gone. For a grid remade at every move, such as a switch's trial board.
    void AssignShallowCopyOf(const BoardTileGrid& source);
    // Resizes to `source` and puts a copy (a new object, same Id) of each of its tiles into the same cell.
    // Tiles this grid made before are rewritten in place.
    void AssignCopiesOf(const BoardTileGrid& source);

    // The first tile, in cell order, whose Id is `id`; a handle hint makes the usual case O(1).
    BoardTileData* FindById(std::string_view id, std::uint32_t handleHint = BoardTileData::kNoHandle) const;
    BoardTileData* Find(const BoardTileData& tile) const { return FindById(tile.Id, tile.Handle()); }

    int CellIndex(int column, int row) const { return column * _rows + row; }

private:
    // Tiles kept in blocks that never reallocate, so their addresses are stable.
    class Store {
    public:
        explicit Store(std::size_t capacity);
        template <class... Args>
        BoardTileData& Add(Args&&... args) {
            if (_blocks.back().size() == _blocks.back().capacity())
                Grow();
            return _blocks.back().emplace_back(std::forward<Args>(args)...);
        }
        void Clear();
        // Keeps the tiles made so far as slots to be rewritten in order (same addresses as a cleared store
        // would give); Seal drops the slots left over.
        void Recycle();
        // The next slot to rewrite, or none when every one is taken.
        BoardTileData* NextRecycled() {
            return _rewritten < _recycled ? &_blocks.front()[_rewritten++] : nullptr;
        }
        void Seal();
        // The tiles, when they all sit in one block and number exactly `count`; none otherwise.
        BoardTileData* SoleBlockOf(std::size_t count) {
            return _blocks.size() == 1 && _blocks.front().size() == count && _recycled == 0
                       ? _blocks.front().data()
                       : nullptr;
        }

    private:
        void Grow();
        std::vector<std::vector<BoardTileData>> _blocks;
        std::size_t _recycled = 0;
        std::size_t _rewritten = 0;
    };

    Store& OwnStore() { return _ownsFirstStore ? *_stores.front() : TakeOwnStore(); }
    Store& TakeOwnStore();
    // AssignCopiesOf's usual case, done in place; false (having changed nothing AssignCopiesOf would not
    // redo) when this grid or the source is not in the shape it needs.
    bool RewriteCopiesInPlace(const BoardTileGrid& source);
    void GiveHandle(BoardTileData& tile) {
        if (tile._handle == BoardTileData::kNoHandle)
            tile._handle = _nextHandle;
        _nextHandle = std::max(_nextHandle, tile._handle + 1);
    }
    // Inline: a generated board makes every tile through here.
    void Adopt(BoardTileData& tile, int column, int row) {
        _asLastCopied = false;
        GiveHandle(tile);
        assert(Contains(column, row));
        if (!Contains(column, row))
            return;
        const int cell = CellIndex(column, row);
        _cells[static_cast<std::size_t>(cell)] = &tile;
        NoteHandle(&tile, cell);
    }
    void NoteHandle(const BoardTileData* tile, int cell) {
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

    int _columns = 0;
    int _rows = 0;
    std::vector<BoardTileData*> _cells;
    // The first entry is this grid's own store when _ownsFirstStore; the rest keep borrowed tiles alive.
    std::vector<std::shared_ptr<Store>> _stores;
    bool _ownsFirstStore = false;
    // An emptied store of this grid's own, taken again by the next tile it makes.
    std::shared_ptr<Store> _spareStore;
    std::vector<std::int32_t> _cellOfHandle;
    std::uint32_t _nextHandle = 0;
    // True from AssignCopiesOf until the next change of what the cells hold (Set, Swap, a new tile, a
    // shallow copy): the handle table and counter are still the ones that copy worked out.
    bool _asLastCopied = false;
};

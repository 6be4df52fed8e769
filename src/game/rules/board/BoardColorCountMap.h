#pragma once
// Tiles per colour, in the order of the board asset's colour shares. Weighted draws walk the entries in this
// order, so it is an ordered map; it holds at most one entry per colour and never allocates.
#include <array>

#include "data/config/board/BoardTileEnums.h"

class BoardColorCountMap {
public:
    struct Entry {
        BoardTileColorType Color;
        int Value;
    };

    int Count() const { return _count; }
    const Entry& operator[](int index) const { return _entries[static_cast<std::size_t>(index)]; }
    Entry& operator[](int index) { return _entries[static_cast<std::size_t>(index)]; }
    const Entry* begin() const { return _entries.data(); }
    const Entry* end() const { return _entries.data() + _count; }

    // Sets the colour's count, adding the colour at the end when it has no entry yet.
    void Set(BoardTileColorType color, int value);
    // Position of the colour's entry, or -1.
    int IndexOf(BoardTileColorType color) const;
    // The colour's count, or none when the colour has no entry.
    const int* Find(BoardTileColorType color) const;
    int Sum() const;

private:
    std::array<Entry, kBoardTileColorTypeCount> _entries{};
    int _count = 0;
};

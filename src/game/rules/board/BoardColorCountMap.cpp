/*
 * Finds colours by walking the filled front of a fixed array, so entries keep the order in which
 * they were first set.
 */
#include "game/rules/board/BoardColorCountMap.h"

void BoardColorCountMap::Set(BoardTileColorType color, int value) {
    int i = IndexOf(color);
    if (i >= 0) {
        _entries[static_cast<std::size_t>(i)].Value = value;
        return;
    }
    // A new colour that finds the array full is dropped without notice.
    if (_count < static_cast<int>(_entries.size()))
        _entries[static_cast<std::size_t>(_count++)] = {color, value};
}

int BoardColorCountMap::IndexOf(BoardTileColorType color) const {
    for (int i = 0; i < _count; ++i)
        if (_entries[static_cast<std::size_t>(i)].Color == color)
            return i;
    return -1;
}

const int* BoardColorCountMap::Find(BoardTileColorType color) const {
    int i = IndexOf(color);
    // Points into the entry itself, so a later Set of this colour shows through it.
    return i < 0 ? nullptr : &_entries[static_cast<std::size_t>(i)].Value;
}

int BoardColorCountMap::Sum() const {
    int sum = 0;
    for (int i = 0; i < _count; ++i)
        sum += _entries[static_cast<std::size_t>(i)].Value;
    return sum;
}

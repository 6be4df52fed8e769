#pragma once
// The ids of the tiles one check has already placed in a group, so that no tile blasts twice in one
// check. Only membership counts; an id may stand in the list more than once.
//
// The list refers to the ids of the tiles themselves (tiles of the grids and records the check reads) and
// copies nothing, so filling it costs no allocation per tile; those tiles must outlive the list's use.
//
// A cascade scan asks about nearly every cell, so each id also keeps a short key made from its length and
// its first and last bytes: the search compares keys and reads the text only when a key matches.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "game/rules/board/BoardTileIds.h"

class BlastedTileIdList {
public:
    void Add(std::string_view id) {
        _ids.push_back(id);
        _keys.push_back(KeyOf(id));
    }
    bool Contains(std::string_view id) const {
        const std::uint64_t key = KeyOf(id);
        for (std::size_t i = 0; i < _keys.size(); ++i)
            if (_keys[i] == key && SameBoardTileId(_ids[i], id))
                return true;
        return false;
    }
    std::size_t Count() const { return _ids.size(); }
    void Clear() {
        _ids.clear();
        _keys.clear();
    }
    void Reserve(std::size_t count) {
        _ids.reserve(count);
        _keys.reserve(count);
    }
    const std::vector<std::string_view>& Ids() const { return _ids; }

private:
    // Equal ids give equal keys; different ids rarely do.
    static std::uint64_t KeyOf(std::string_view id) {
        std::uint64_t head = 0, tail = 0;
        const std::size_t n = std::min<std::size_t>(id.size(), sizeof head);
        if (n > 0) {
            std::memcpy(&head, id.data(), n);
            std::memcpy(&tail, id.data() + id.size() - n, n);
        }
        return (head ^ (tail * 0x9E3779B97F4A7C15ull)) + id.size();
    }

    std::vector<std::string_view> _ids;
    std::vector<std::uint64_t> _keys;
};

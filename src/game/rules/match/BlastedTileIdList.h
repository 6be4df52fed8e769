#pragma once
// The ids of the tiles one check has already placed in a group, so that no tile blasts twice in one
// check. Only membership counts; an id may stand in the list more than once.
//
// The list refers to the ids of the tiles themselves (tiles of the grids and records the check reads) and
// copies nothing, so filling it costs no allocation per tile; those tiles must outlive the list's use.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

class BlastedTileIdList {
public:
    void Add(std::string_view id) { _ids.push_back(id); }
    bool Contains(std::string_view id) const { return std::find(_ids.begin(), _ids.end(), id) != _ids.end(); }
    std::size_t Count() const { return _ids.size(); }
    void Clear() { _ids.clear(); }
    void Reserve(std::size_t count) { _ids.reserve(count); }
    const std::vector<std::string_view>& Ids() const { return _ids; }

private:
    std::vector<std::string_view> _ids;
};

#pragma once
// New tile ids. Ids are only ever compared with each other, so instead of drawing GUIDs and redrawing on a
// clash, each id is a scrambled process-wide counter: it can never equal an id handed out before, and it
// fits the short-string buffer, so making and copying tiles allocates nothing for the id.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

std::string NewBoardTileId();

// Whether two ids are the same text. Tiles are found again by id many times per move, and ids of 8 to 16
// characters (all those made here) are compared as two overlapping words instead of by a library call.
inline bool SameBoardTileId(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size())
        return false;
    if (n < 8 || n > 16)
        return a == b;
    std::uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a.data(), 8);
    std::memcpy(&b0, b.data(), 8);
    std::memcpy(&a1, a.data() + n - 8, 8);
    std::memcpy(&b1, b.data() + n - 8, 8);
    return a0 == b0 && a1 == b1;
}

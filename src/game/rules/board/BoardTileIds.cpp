#include "game/rules/board/BoardTileIds.h"

#include <cstdint>

namespace {
constexpr std::uint64_t kMask = (std::uint64_t{1} << 60) - 1;

// A bijection on 60-bit numbers (odd multipliers and xor-shifts are each invertible modulo 2^60), so
// distinct counter values give distinct ids while neighbouring tiles do not get look-alike ids.
std::uint64_t Scramble(std::uint64_t x) {
    x = (x * 0x9E3779B97F4A7C15ull) & kMask;
    x ^= x >> 31;
    x = (x * 0xBF58476D1CE4E5B9ull) & kMask;
    x ^= x >> 29;
    return x;
}

std::uint64_t g_next = 0;
}  // namespace

std::string NewBoardTileId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t value = Scramble(++g_next & kMask);
    std::string id(15, '0');
    for (int i = 14; i >= 0; --i) {
        id[static_cast<std::size_t>(i)] = kHex[value & 0xF];
        value >>= 4;
    }
    return id;
}

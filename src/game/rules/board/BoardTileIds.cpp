#include "game/rules/board/BoardTileIds.h"

#include <bit>
#include <cstdint>
#include <cstring>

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

// The two hex digits of every byte, the first digit in the low byte, so that a 16-bit store puts them in
// reading order.
struct HexPairs {
    std::uint16_t pair[256];
    constexpr HexPairs() : pair() {
        constexpr char digits[] = "0123456789abcdef";
        for (int b = 0; b < 256; ++b)
            pair[b] = static_cast<std::uint16_t>(digits[b >> 4] | (digits[b & 15] << 8));
    }
};
constexpr HexPairs kHexPairs;
}  // namespace

std::string NewBoardTileId() {
    static_assert(std::endian::native == std::endian::little, "digits are written in memory order");
    const std::uint64_t value = Scramble(++g_next & kMask);
    // Fifteen digits of the 60-bit value, most significant first: the top nibble alone, then the seven
    // bytes below it as pairs of digits. Every board tile takes an id, so this stays off loops; the
    // characters and the terminating zero go into the string in one 16-byte write, so the copies that
    // follow at once (into the tile) read back what a single write left.
    constexpr char digits[] = "0123456789abcdef";
    std::uint64_t low = static_cast<unsigned char>(digits[value >> 56]);
    for (int i = 0; i < 3; ++i)
        low |= std::uint64_t{kHexPairs.pair[(value >> (48 - 8 * i)) & 0xFF]} << (8 + 16 * i);
    // The eighth character is the first digit of the fourth pair; its second digit opens the high word.
    const std::uint16_t middle = kHexPairs.pair[(value >> 24) & 0xFF];
    low |= std::uint64_t{static_cast<std::uint8_t>(middle)} << 56;
    std::uint64_t high = middle >> 8;
    for (int i = 0; i < 3; ++i)
        high |= std::uint64_t{kHexPairs.pair[(value >> (16 - 8 * i)) & 0xFF]} << (8 + 16 * i);
    using Words = std::uint64_t __attribute__((vector_size(16)));
    const Words text = {low, high};
    std::string id(15, '\0');
    std::memcpy(id.data(), &text, sizeof text);
    return id;
}

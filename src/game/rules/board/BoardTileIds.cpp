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

// The eight hex digits of a 32-bit number, most significant first, as eight bytes in memory order: each
// nibble is spread into a byte of its own, digits above 9 are moved up to the letters, and the bytes are
// turned round so that the first digit comes first. Every board tile takes an id, so this stays off loops.
std::uint64_t HexDigits(std::uint32_t value) {
    static_assert(std::endian::native == std::endian::little, "digits are read back in memory order");
    std::uint64_t v = value;
    v = (v | (v << 16)) & 0x0000FFFF0000FFFFull;
    v = (v | (v << 8)) & 0x00FF00FF00FF00FFull;
    v = (v | (v << 4)) & 0x0F0F0F0F0F0F0F0Full;
    // Byte k now holds nibble k (nibble 0 the lowest). Bytes of 10 and more get 'a' - '0' - 10 on top.
    const std::uint64_t letters = ((v + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
    v += 0x3030303030303030ull + letters * ('a' - '0' - 10);
    return __builtin_bswap64(v);
}
}  // namespace

std::string NewBoardTileId() {
    const std::uint64_t value = Scramble(++g_next & kMask);
    // Fifteen digits of the 60-bit value: the high word gives eight digits whose first is always 0 and is
    // dropped. The characters and the terminating zero go into the string in one 16-byte write, so the
    // copies that follow at once (into the tile) read back what a single write left.
    const std::uint64_t high = HexDigits(static_cast<std::uint32_t>(value >> 32));
    const std::uint64_t low = HexDigits(static_cast<std::uint32_t>(value));
    using Words = std::uint64_t __attribute__((vector_size(16)));
    const Words text = {(high >> 8) | (low << 56), low >> 8};
    std::string id(15, '\0');
    std::memcpy(id.data(), &text, sizeof text);
    return id;
}

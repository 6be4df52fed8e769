/*
 * Converts between raw bytes and Base64 text in groups of three bytes and four characters, each
 * group passing through a 24-bit number. Encode pads a short last group; Decode collects
 * characters into a group, checks it and then writes its bytes. Decode throws on the first
 * violation, so a caller gets either the complete result or none.
 */
#include "framework/data/Base64.h"

#include <array>
#include <cstdint>

namespace framework {

namespace {
// A character's position is its six-bit value, and the decode table is derived from this string,
// so the order must not change.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time with one slot per byte value, so a lookup needs no range check. -1 marks
// characters outside the alphabet; the loop stops at 64 to leave out the terminating null.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

[[noreturn]] void Fail(const std::string& what) {
    throw Base64FormatException("Text is not valid Base64: " + what);
}
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The unsigned char casts matter where char is signed: a byte of 0x80 or more would
        // sign-extend and overwrite its neighbours' bits. "Cat" is 0x436174, which splits into 16,
        // 54, 5 and 52 and becomes "Q2F0".
        std::uint32_t n = (std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16) |
                          (std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                          std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second with four zero bits at its end: "A" becomes
    // "QQ==".
    if (rest == 1) {
        std::uint32_t n = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t n = (std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16) |
                          (std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t quad[4];
    int filled = 0;
    int padding = 0;
    bool finished = false;  // a group with padding was read: only white space may follow
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        char c = text[pos];
        if (IsSpace(c))
            continue;
        if (finished)
            Fail("characters after the padding at offset " + std::to_string(pos));
        // The padding sign is handled before the table lookup, where it would count as outside the
        // alphabet.
        if (c == '=') {
            // Padding only fills the last one or two places of a group.
            if (filled < 2)
                Fail("misplaced padding at offset " + std::to_string(pos));
            ++padding;
            // A zero keeps the group's bit positions intact and lets the check below look only at
            // the data characters.
            quad[filled++] = 0;
        } else {
            std::int8_t v = kDecode[static_cast<unsigned char>(c)];
            if (v < 0)
                Fail("character outside the alphabet at offset " + std::to_string(pos));
            if (padding > 0)
                Fail("data after padding at offset " + std::to_string(pos));
            quad[filled++] = static_cast<std::uint32_t>(v);
        }
        if (filled < 4)
            continue;
        // "QQ==" gives 0x410000, whose low 16 bits are zero, so it yields one byte. "QR==" gives
        // 0x411000 and is refused.
        std::uint32_t n = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
        if (padding == 0) {
            out += static_cast<char>((n >> 16) & 0xFF);
            out += static_cast<char>((n >> 8) & 0xFF);
            out += static_cast<char>(n & 0xFF);
        } else {
            // Bits under the padding must be zero, or two texts would decode to the same bytes.
            if ((padding == 1 && (n & 0xFF) != 0) || (padding == 2 && (n & 0xFFFF) != 0))
                Fail("non-zero bits under the padding");
            out += static_cast<char>((n >> 16) & 0xFF);
            if (padding == 1)
                out += static_cast<char>((n >> 8) & 0xFF);
            finished = true;
        }
        filled = 0;
        padding = 0;
    }
    // Characters left in an unfinished group are an error, so "QQ" without its padding fails.
    // Empty or all-blank text decodes to an empty string.
    if (filled != 0)
        Fail("length is not a multiple of four");
    return out;
}

}  // namespace framework

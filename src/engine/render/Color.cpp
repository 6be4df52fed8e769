/*
 * Converts colours between float channels and hex text, two digits per channel, so text holds
 * steps of 1/255.
 */
#include "engine/render/Color.h"

#include <cmath>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text[0] != '#')
        return false;
    // Alpha starts at 1 and stays so for the six-digit form.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        // "80" gives 8 * 16 + 0 = 128, about 0.502.
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once every digit has parsed, which keeps `out` untouched on failure.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::uint8_t Color::ToByte(float v) {
    // Clamping first keeps the rounded value within a byte; 0.5 becomes 127.5 and rounds to 128.
    float c = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    return static_cast<std::uint8_t>(std::lround(c));
}

std::string Color::ToHex() const {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (float c : {r, g, b, a}) {
        std::uint8_t v = ToByte(c);
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}

}  // namespace engine

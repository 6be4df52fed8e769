#pragma once
// Strict UTF-8 checks for text that crosses a boundary (saved entries, packaged text). Overlong forms,
// surrogate code points and values above U+10FFFF are not UTF-8.
#include <cstddef>
#include <optional>
#include <string_view>

namespace framework {

struct Utf8 {
    static bool IsValid(std::string_view text) { return !FirstInvalidOffset(text).has_value(); }
    // Offset of the first byte that does not start a well-formed sequence; none when all is well.
    static std::optional<std::size_t> FirstInvalidOffset(std::string_view text);
};

}  // namespace framework

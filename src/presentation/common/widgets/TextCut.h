#pragma once
// Texts cut to a number of characters for a box that holds no more. The cut falls between characters,
// never inside the bytes of one, so a name with accents or other scripts stays readable.
#include <cstddef>
#include <string>
#include <string_view>

struct TextCut {
    // The first `count` characters of the UTF-8 text (all of it when it is shorter).
    static std::string FirstCharacters(std::string_view text, std::size_t count);
    // Characters in the text; a byte that continues no character counts as one.
    static std::size_t CharacterCount(std::string_view text);
};

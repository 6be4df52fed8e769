/*
 * Walks UTF-8 text byte by byte and counts a character at each byte that starts one, so cutting
 * and counting agree on the borders.
 */
#include "presentation/common/widgets/TextCut.h"

namespace {

// A byte of the form 10xxxxxx continues the character before it.
bool ContinuesCharacter(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string TextCut::FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && ContinuesCharacter(static_cast<unsigned char>(text[i])))
            continue;
        // The cut waits for the next character's first byte: "éa" is C3 A9 61, so with count 1 it
        // happens at i = 2 and keeps both bytes of é.
        if (characters == count)
            return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

std::size_t TextCut::CharacterCount(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 0 || !ContinuesCharacter(static_cast<unsigned char>(text[i])))
            ++characters;
    return characters;
}

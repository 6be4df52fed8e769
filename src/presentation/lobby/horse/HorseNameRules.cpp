/*
 * Checks horse names by passing the text through Keep, which decodes it to characters, drops the
 * unwanted ones and encodes the rest again. FilterTyped leaves control characters in and reports a
 * drop to place the caret; Submitted removes them and then applies the length rules.
 */
#include "presentation/lobby/horse/HorseNameRules.h"

#include <vector>

#include "engine/ui/Font.h"
#include "presentation/common/widgets/TextCut.h"

namespace {

// The characters the font (and, for a submitted name, the field) keeps. Text that is not valid UTF-8
// keeps what came before its first broken byte.
std::string Keep(std::string_view text, const HorseNameRules::CanDraw& canDraw, bool dropControls,
                 bool* dropped) {
    std::vector<char32_t> characters;
    if (!engine::DecodeUtf8(text, characters) && dropped)
        *dropped = true;
    std::string kept;
    for (char32_t c : characters) {
        const bool control = c < 0x20 || c == 0x7F;
        // An empty canDraw rejects nothing, so only the control rule can then drop a character.
        if ((dropControls && control) || (canDraw && !canDraw(c))) {
            if (dropped)
                *dropped = true;
            continue;
        }
        engine::AppendUtf8(kept, c);
    }
    return kept;
}

}  // namespace

HorseNameRules::Typed HorseNameRules::FilterTyped(std::string_view text, int caretBefore, int fieldCaret,
                                                  const CanDraw& canDraw) {
    Typed typed;
    typed.text = Keep(text, canDraw, false, &typed.dropped);
    // With a drop, a field caret of 5 becomes 4; a field caret of 0 would give -1 and is raised to
    // 0.
    typed.caret = typed.dropped ? fieldCaret - 1 : caretBefore;
    if (typed.caret < 0)
        typed.caret = 0;
    return typed;
}

std::optional<std::string> HorseNameRules::Submitted(std::string_view text, std::size_t limit,
                                                     const CanDraw& canDraw) {
    std::string name = Keep(text, canDraw, true, nullptr);
    // The cut comes before the count, so a limit of 1 or 2 refuses every name.
    if (limit > 0)
        name = TextCut::FirstCharacters(name, limit);
    if (TextCut::CharacterCount(name) < MinCharacters)
        return std::nullopt;
    return name;
}

#pragma once
// What a horse's name may be. While the player types, characters the name field's font cannot draw
// are dropped (the caret steps back over the gap); a submitted name is checked again, since pasted
// text and input methods reach the field too, and is cut to the field's limit between characters,
// never inside the bytes of one. A name of fewer than MinCharacters characters is refused.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct HorseNameRules {
    static constexpr std::size_t MinCharacters = 3;

    using CanDraw = std::function<bool(char32_t)>;

    struct Typed {
        std::string text;
        // Where the caret goes: the caret read before filtering, or one to the left of the field's
        // caret when something was dropped.
        int caret = 0;
        bool dropped = false;
    };
    // The text as typed with every character the font cannot draw taken out.
    static Typed FilterTyped(std::string_view text, int caretBefore, int fieldCaret, const CanDraw& canDraw);

    // The name to save, or none when the submitted text is refused (fewer than MinCharacters characters
    // once filtered). Control characters and characters the font cannot draw are dropped, then the
    // name is cut to `limit` characters (0: no limit).
    static std::optional<std::string> Submitted(std::string_view text, std::size_t limit,
                                                const CanDraw& canDraw);
};

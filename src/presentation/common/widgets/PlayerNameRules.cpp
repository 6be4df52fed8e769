#include "presentation/common/widgets/PlayerNameRules.h"

bool PlayerNameRules::IsAllowedCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

bool PlayerNameRules::IsValid(const std::string& name) {
    // Any byte outside ASCII belongs to a character the rules refuse, so counting bytes is counting
    // characters for every name that passes.
    if (name.size() < static_cast<std::size_t>(MinimumLength) ||
        name.size() > static_cast<std::size_t>(CharacterLimit))
        return false;
    for (unsigned char c : name)
        if (c >= 0x80 || !IsAllowedCharacter(c))
            return false;
    return true;
}

#pragma once
// What a player's name may be: 3 to 11 characters, each an ASCII letter or digit. The name field
// already refuses other characters as they are typed; a submitted name is checked again as a whole,
// since pasted text and input methods reach the field in other ways.
#include <string>

#include "managers/presentation/PresentationConfig.h"

struct PlayerNameRules {
    static constexpr int CharacterLimit = PresentationConfig::PLAYER_NAME_CHARACTER_LIMIT;
    static constexpr int MinimumLength = 3;

    static bool IsAllowedCharacter(char32_t c);
    // Whether the name may be saved.
    static bool IsValid(const std::string& name);
};

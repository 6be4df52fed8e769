#include "game/rules/match/BlastType.h"

#include <array>

std::string_view ToString(BlastType type) {
    static constexpr std::array<std::string_view, 12> kNames{
        "Match",        "HorizontalArrow", "VerticalArrow", "Bomb",     "Thunder",     "Booster",
        "PlusArrow",    "ArrowBomb",       "ArrowThunder",  "BombBomb", "BombThunder", "ThunderThunder"};
    auto i = static_cast<std::size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

#pragma once
#include <string_view>

// What a blast group is.
enum class BlastType {
    Match = 0,
    HorizontalArrow = 1,
    VerticalArrow = 2,
    Bomb = 3,
    Thunder = 4,
    Booster = 5,
    PlusArrow = 6,
    ArrowBomb = 7,
    ArrowThunder = 8,
    BombBomb = 9,
    BombThunder = 10,
    ThunderThunder = 11,
};

std::string_view ToString(BlastType type);

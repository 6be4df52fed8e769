#pragma once
// The twelve gameplay boosters. Shared by the booster configuration, the computer racers' allowed
// boosters and the board rules. The descriptions are the display names of the boosters that have one.
#include "framework/core/ZEnum.h"

enum class BoosterType {
    Firecrackers = 0,
    Duck = 1,
    ColorHaze = 2,
    Bomb = 3,
    FantasyFour = 4,
    TNT = 5,
    Storm = 6,
    Arsenal = 7,
    BuffaloRush = 8,
    Paintball = 9,
    DiceKing = 10,
    Kraken = 11,
};

template <>
struct framework::ZEnumTable<BoosterType> {
    static constexpr ZEnumEntry<BoosterType> entries[] = {
        {BoosterType::Firecrackers, "Firecrackers"},
        {BoosterType::Duck, "Duck"},
        {BoosterType::ColorHaze, "ColorHaze", "Color Haze"},
        {BoosterType::Bomb, "Bomb", "Mr. Explosion"},
        {BoosterType::FantasyFour, "FantasyFour", "Fantasy Four"},
        {BoosterType::TNT, "TNT"},
        {BoosterType::Storm, "Storm"},
        {BoosterType::Arsenal, "Arsenal"},
        {BoosterType::BuffaloRush, "BuffaloRush", "Buffalo Rush"},
        {BoosterType::Paintball, "Paintball"},
        {BoosterType::DiceKing, "DiceKing", "Dice King"},
        {BoosterType::Kraken, "Kraken"},
    };
};

#pragma once
// The twelve gameplay boosters. Shared by the booster configuration and the board rules; it moves next to
// the booster records once the data layer has them.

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

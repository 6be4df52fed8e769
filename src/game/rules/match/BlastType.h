/*
 * Defines the kinds of blast group together with the table of their names, so a new kind has to be
 * added to both the enum and the table.
 */
#pragma once
#include <string_view>

#include "framework/core/ZEnum.h"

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

// Must be visible before the codec is first used with BlastType, since a specialization declared
// after that use is ill-formed. Each string repeats its enumerator's spelling, so a rename touches
// both places.
template <>
struct framework::ZEnumTable<BlastType> {
    static constexpr ZEnumEntry<BlastType> entries[] = {
        {BlastType::Match, "Match"},
        {BlastType::HorizontalArrow, "HorizontalArrow"},
        {BlastType::VerticalArrow, "VerticalArrow"},
        {BlastType::Bomb, "Bomb"},
        {BlastType::Thunder, "Thunder"},
        {BlastType::Booster, "Booster"},
        {BlastType::PlusArrow, "PlusArrow"},
        {BlastType::ArrowBomb, "ArrowBomb"},
        {BlastType::ArrowThunder, "ArrowThunder"},
        {BlastType::BombBomb, "BombBomb"},
        {BlastType::BombThunder, "BombThunder"},
        {BlastType::ThunderThunder, "ThunderThunder"},
    };
};

std::string_view ToString(BlastType type);

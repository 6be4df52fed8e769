#pragma once
// The multiplier level chosen in the play-level popup. Only the derby manager keeps the level; everyone
// else works with its value 1, 2 or 3.
#include "framework/core/ZEnum.h"

enum class DerbyMultiplier { X1 = 0, X2 = 1, X3 = 2 };

template <>
struct framework::ZEnumTable<DerbyMultiplier> {
    static constexpr ZEnumEntry<DerbyMultiplier> entries[] = {
        {DerbyMultiplier::X1, "X1"}, {DerbyMultiplier::X2, "X2"}, {DerbyMultiplier::X3, "X3"}};
};

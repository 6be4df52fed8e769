#pragma once
// What a booster does to the board. The booster configuration records name it too; until they exist the
// board rules keep it here.
#include <string_view>

#include "framework/core/ZEnum.h"

enum class BoosterEffectType { Blast = 0, ColorChange = 1 };

template <>
struct framework::ZEnumTable<BoosterEffectType> {
    static constexpr ZEnumEntry<BoosterEffectType> entries[] = {
        {BoosterEffectType::Blast, "Blast"}, {BoosterEffectType::ColorChange, "ColorChange"}};
};

std::string_view ToString(BoosterEffectType value);

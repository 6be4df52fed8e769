#pragma once
// What a booster does to the board: blast tiles or recolour them. Named by the booster configuration and
// by the board rules.
#include "framework/core/ZEnum.h"

enum class BoosterEffectType { Blast = 0, ColorChange = 1 };

template <>
struct framework::ZEnumTable<BoosterEffectType> {
    static constexpr ZEnumEntry<BoosterEffectType> entries[] = {
        {BoosterEffectType::Blast, "Blast"}, {BoosterEffectType::ColorChange, "ColorChange"}};
};

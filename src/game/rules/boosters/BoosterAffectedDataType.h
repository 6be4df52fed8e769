#pragma once
#include <string_view>

#include "framework/core/ZEnum.h"

// Whether an affected tile set also names the tiles the booster's effect starts from.
enum class BoosterAffectedDataType { Normal = 0, WithOrigin = 1 };

template <>
struct framework::ZEnumTable<BoosterAffectedDataType> {
    static constexpr ZEnumEntry<BoosterAffectedDataType> entries[] = {
        {BoosterAffectedDataType::Normal, "Normal"}, {BoosterAffectedDataType::WithOrigin, "WithOrigin"}};
};

std::string_view ToString(BoosterAffectedDataType value);

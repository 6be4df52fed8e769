#pragma once
// The features the player unlocks along the trophy road (feature rewards, the profile's feature states).
#include "framework/core/ZEnum.h"

enum class FeatureType { Multiplier = 0 };

template <>
struct framework::ZEnumTable<FeatureType> {
    static constexpr ZEnumEntry<FeatureType> entries[] = {{FeatureType::Multiplier, "Multiplier"}};
};

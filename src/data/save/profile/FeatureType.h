#pragma once
// The game features that unlock along the trophy road and their unlock state in the profile.
#include "framework/core/ZEnum.h"

enum class FeatureType { Multiplier = 0 };
enum class FeatureState { Inactive = 0, Active = 1 };

template <>
struct framework::ZEnumTable<FeatureType> {
    static constexpr ZEnumEntry<FeatureType> entries[] = {{FeatureType::Multiplier, "Multiplier"}};
};

template <>
struct framework::ZEnumTable<FeatureState> {
    static constexpr ZEnumEntry<FeatureState> entries[] = {{FeatureState::Inactive, "Inactive"},
                                                           {FeatureState::Active, "Active"}};
};

#pragma once
// The parts of the guided tutorial. Core is the part that plays the player's first derby.
#include "framework/core/ZEnum.h"

enum class TutorialPartId {
    Core = 1,
    StoreFreeReward = 2,
    StoreHorsePurchase = 3,
    HorseCondition = 4,
    IntroduceDerby = 5,
    IntroduceMultiplier = 6,
};

template <>
struct framework::ZEnumTable<TutorialPartId> {
    static constexpr ZEnumEntry<TutorialPartId> entries[] = {
        {TutorialPartId::Core, "Core"},
        {TutorialPartId::StoreFreeReward, "StoreFreeReward"},
        {TutorialPartId::StoreHorsePurchase, "StoreHorsePurchase"},
        {TutorialPartId::HorseCondition, "HorseCondition"},
        {TutorialPartId::IntroduceDerby, "IntroduceDerby"},
        {TutorialPartId::IntroduceMultiplier, "IntroduceMultiplier"}};
};

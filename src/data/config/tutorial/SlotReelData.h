#pragma once
// A slot spin's outcome as the reels show it: the symbol of each reel and the result it pays. The
// horse-condition tutorial plays a fixed one instead of a drawn one.
#include <vector>

#include "data/config/economy/EconomyEnums.h"
#include "framework/core/ZEnum.h"
#include "framework/data/ZJsonFwd.h"

enum class SlotReelType { Carrot = 0, Energy = 1, SoftCurrency = 2 };

template <>
struct framework::ZEnumTable<SlotReelType> {
    static constexpr ZEnumEntry<SlotReelType> entries[] = {{SlotReelType::Carrot, "Carrot"},
                                                           {SlotReelType::Energy, "Energy"},
                                                           {SlotReelType::SoftCurrency, "SoftCurrency"}};
};

class SlotReelData {
public:
    // Both written as numbers.
    std::vector<SlotReelType> SlotReelTypeList;
    ::SlotResultType SlotResultType = ::SlotResultType::HorseCondition;
};

void to_json(framework::Json& j, const SlotReelData& reel);
void from_json(const framework::Json& j, SlotReelData& reel);

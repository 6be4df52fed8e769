#pragma once
// The draw of a slot spin and the symbols its three reels show. The result comes from a generator made
// for the draw; the symbols of a losing spin come from the framework's shared generator.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/config/economy/SlotConfigData.h"
#include "data/config/horse/HorseConditionData.h"
#include "data/config/tutorial/SlotReelData.h"

struct SlotCalculator {
    // The number of reels.
    static constexpr int REEL_COUNT = 3;

    // A value in [0, 1) per draw.
    using DrawSource = std::function<double()>;
    // Tests script the draw; an empty source restores a freshly seeded generator per draw.
    static void UseDrawSource(DrawSource source);

    // The result by the weights, then its reels.
    static SlotReelData CalculateSlotReelData(const SlotResultRatioMap& resultRatioDict);
    // The weights are consecutive shares of the unit interval, in the order HorseCondition, Energy,
    // SoftCurrency, Lose (a missing one weighs 0): the first result whose share takes the value to 0 or
    // below wins; Lose when none does. The value is lowered as the walk goes.
    static SlotResultType CalculateRandomSlotResultType(const SlotResultRatioMap& resultRatioDict,
                                                        float& randomValue);
    // Appends the symbol until the list holds a symbol per reel.
    static std::vector<SlotReelType> CreateSlotReelTypeList(std::vector<SlotReelType> list,
                                                            SlotReelType type);
    // A losing spin's symbols: never three equal ones.
    static std::vector<SlotReelType> CreateRandomSlotReelTypeList(std::vector<SlotReelType> list);
    static SlotReelType ConvertToSlotReelType(SlotResultType slotResultType);
    static HorseConditionType SlotReelTypeConvertToHorseConditionType(SlotReelType slotReelType);

    using ConditionChanceMap = std::vector<std::pair<HorseConditionType, float>>;
    // A chance per condition kind, inverse to the share of its (clamped) value, times horseConditionValue,
    // each rounded to two decimals. `chances` is expected empty; it receives the shares.
    static ConditionChanceMap CalculateHorseConditionTypeChance(
        ConditionChanceMap& chances, const std::vector<HorseConditionData>& conditions,
        float horseConditionValue);
};

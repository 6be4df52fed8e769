#pragma once
// The slot machine's numbers: the stakes with their prize multipliers, the outcome weights by the active
// horse's form, and each outcome's prize before the multiplier.
#include <memory>
#include <utility>
#include <vector>

#include "data/config/economy/EconomyEnums.h"
#include "data/config/horse/HorseEnums.h"
#include "framework/data/ZJsonFwd.h"

class SlotSpentEnergyRewardMultiplierConfigData {
public:
    // An amount of energy the player can stake on one spin.
    int SpentEnergyValue = 0;
    // The prize multiplier for that stake.
    int RewardMultiplierValue = 0;
};

// Outcome weights, in JSON member order (keys by name).
using SlotResultRatioMap = std::vector<std::pair<SlotResultType, float>>;

class StatusBasedSlotResultRatioConfigData {
public:
    // Written by name.
    ::HorseStatusType HorseStatusType = ::HorseStatusType::VeryGood;
    SlotResultRatioMap ResultRatioDict;
};

class SlotResultValueConfigData {
public:
    // Written as a number.
    ::SlotResultType SlotResultType = ::SlotResultType::HorseCondition;
    // Carrots, energy or gold, before the stake's multiplier.
    int Value = 0;
};

using SlotSpentEnergyRewardMultiplierConfigDataPtr =
    std::shared_ptr<SlotSpentEnergyRewardMultiplierConfigData>;
using StatusBasedSlotResultRatioConfigDataPtr = std::shared_ptr<StatusBasedSlotResultRatioConfigData>;
using SlotResultValueConfigDataPtr = std::shared_ptr<SlotResultValueConfigData>;

class SlotConfigData {
public:
    SlotConfigData() = default;
    SlotConfigData(
        std::vector<SlotSpentEnergyRewardMultiplierConfigDataPtr>
            slotSpentEnergyRewardMultiplierConfigDataList,
        std::vector<StatusBasedSlotResultRatioConfigDataPtr> statusBasedSlotResultRatioConfigDataList,
        std::vector<SlotResultValueConfigDataPtr> slotResultValueConfigDataList);

    // In the order the slot offers the stakes.
    std::vector<SlotSpentEnergyRewardMultiplierConfigDataPtr> SlotSpentEnergyRewardMultiplierConfigDataList;
    std::vector<StatusBasedSlotResultRatioConfigDataPtr> StatusBasedSlotResultRatioConfigDataList;
    std::vector<SlotResultValueConfigDataPtr> SlotResultValueConfigDataList;
};

void to_json(framework::Json& j, const SlotSpentEnergyRewardMultiplierConfigData& stake);
void from_json(const framework::Json& j, SlotSpentEnergyRewardMultiplierConfigData& stake);
void to_json(framework::Json& j, const StatusBasedSlotResultRatioConfigData& ratio);
void from_json(const framework::Json& j, StatusBasedSlotResultRatioConfigData& ratio);
void to_json(framework::Json& j, const SlotResultValueConfigData& result);
void from_json(const framework::Json& j, SlotResultValueConfigData& result);
void to_json(framework::Json& j, const SlotConfigData& slot);
void from_json(const framework::Json& j, SlotConfigData& slot);

/*
 * Converts the slot machine's rules to and from JSON: the reward multiplier for each energy stake,
 * the outcome ratios for each horse status and the value of each outcome. The three kinds of
 * record have their own functions, and those for SlotConfigData gather them as three lists.
 * Reading builds a complete new SlotConfigData before replacing the target.
 */
#include "data/config/economy/SlotConfigData.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

// Takes the lists by value and moves them into place, so a caller that moves its own lists in, as
// from_json does below, copies no elements.
SlotConfigData::SlotConfigData(
    std::vector<SlotSpentEnergyRewardMultiplierConfigDataPtr> slotSpentEnergyRewardMultiplierConfigDataList,
    std::vector<StatusBasedSlotResultRatioConfigDataPtr> statusBasedSlotResultRatioConfigDataList,
    std::vector<SlotResultValueConfigDataPtr> slotResultValueConfigDataList)
    : SlotSpentEnergyRewardMultiplierConfigDataList(std::move(slotSpentEnergyRewardMultiplierConfigDataList)),
      StatusBasedSlotResultRatioConfigDataList(std::move(statusBasedSlotResultRatioConfigDataList)),
      SlotResultValueConfigDataList(std::move(slotResultValueConfigDataList)) {}

void to_json(Json& j, const SlotSpentEnergyRewardMultiplierConfigData& stake) {
    j = Json::object();
    j["SpentEnergyValue"] = stake.SpentEnergyValue;
    j["RewardMultiplierValue"] = stake.RewardMultiplierValue;
}

void from_json(const Json& j, SlotSpentEnergyRewardMultiplierConfigData& stake) {
    ZJson::RequireObject(j, "SlotSpentEnergyRewardMultiplierConfigData");
    ZJson::Read(j, "SpentEnergyValue", stake.SpentEnergyValue);
    ZJson::Read(j, "RewardMultiplierValue", stake.RewardMultiplierValue);
}

void to_json(Json& j, const StatusBasedSlotResultRatioConfigData& ratio) {
    j = Json::object();
    j["HorseStatusType"] = ZJson::ByName(ratio.HorseStatusType);
    // The map is keyed by slot outcome and holds a float ratio for each. Nothing here makes the
    // ratios add up to a fixed total.
    j["ResultRatioDict"] = ZJson::WriteMap(ratio.ResultRatioDict);
}

void from_json(const Json& j, StatusBasedSlotResultRatioConfigData& ratio) {
    ZJson::RequireObject(j, "StatusBasedSlotResultRatioConfigData");
    ZJson::Read(j, "HorseStatusType", ratio.HorseStatusType);
    // An absent or null member leaves the map as it was, which for a freshly made record is empty.
    // A map that is present replaces the old one entirely, with no merging of keys.
    if (const Json* dict = ZJson::Find(j, "ResultRatioDict"); dict && !dict->is_null()) {
        // An error from inside the map would not say which member it came from, so it is caught
        // and reported again with "ResultRatioDict" in front.
        try {
            ratio.ResultRatioDict = ZJson::ReadMap<SlotResultType, float>(*dict);
        } catch (const std::exception& e) {
            ZJson::Fail(std::string("\"ResultRatioDict\": ") + e.what());
        }
    }
}

void to_json(Json& j, const SlotResultValueConfigData& result) {
    j = Json::object();
    // Written as a number, unlike the horse status above: Energy goes out as 1 and Lose as 3.
    // Reordering or renumbering SlotResultType would therefore change the meaning of data already
    // written.
    j["SlotResultType"] = ZJson::ByNumber(result.SlotResultType);
    j["Value"] = result.Value;
}

void from_json(const Json& j, SlotResultValueConfigData& result) {
    ZJson::RequireObject(j, "SlotResultValueConfigData");
    ZJson::Read(j, "SlotResultType", result.SlotResultType);
    ZJson::Read(j, "Value", result.Value);
}

void to_json(Json& j, const SlotConfigData& slot) {
    j = Json::object();
    j["SlotSpentEnergyRewardMultiplierConfigDataList"] =
        ConfigJson::WriteAll(slot.SlotSpentEnergyRewardMultiplierConfigDataList);
    j["StatusBasedSlotResultRatioConfigDataList"] =
        ConfigJson::WriteAll(slot.StatusBasedSlotResultRatioConfigDataList);
    j["SlotResultValueConfigDataList"] = ConfigJson::WriteAll(slot.SlotResultValueConfigDataList);
}

void from_json(const Json& j, SlotConfigData& slot) {
    ZJson::RequireObject(j, "SlotConfigData");
    // The lists are read into locals so that an exception in any of them leaves the caller's slot
    // untouched. With the third list malformed, for example, the first two are dropped as well
    // instead of being mixed with old data.
    std::vector<SlotSpentEnergyRewardMultiplierConfigDataPtr> stakes;
    std::vector<StatusBasedSlotResultRatioConfigDataPtr> ratios;
    std::vector<SlotResultValueConfigDataPtr> results;
    ConfigJson::ReadRecords(j, "SlotSpentEnergyRewardMultiplierConfigDataList", stakes);
    ConfigJson::ReadRecords(j, "StatusBasedSlotResultRatioConfigDataList", ratios);
    ConfigJson::ReadRecords(j, "SlotResultValueConfigDataList", results);
    // Replaces all three lists together; nothing of the slot's earlier contents remains.
    slot = SlotConfigData(std::move(stakes), std::move(ratios), std::move(results));
}

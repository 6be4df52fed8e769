/*
 * Loads the slot machine's configuration, one shared record held by the collection, and answers
 * questions about it. Reading fills the record from JSON, then OnInjectDataCollection refuses a
 * collection whose record or lists cannot serve, and after that each lookup searches one list by
 * one key. The lookups share FirstOrFirstEntry, whose fallback depends on that check having
 * passed.
 */
#include "data/config/economy/SlotConfigDataRepository.h"

#include "data/config/ConfigValidation.h"
#include "data/config/json/ConfigJson.h"

using framework::Json;

namespace {
// Scans in list order, so of two entries with the same key the earlier wins. With stakes of 1, 5
// and 10, asking for 5 gives the second and asking for 7 gives the stake of 1. Entries are
// dereferenced for the match, so the list must hold no null pointers.
template <class T, class Match>
std::shared_ptr<const T> FirstOrFirstEntry(const std::vector<std::shared_ptr<T>>& list, Match match) {
    for (const auto& entry : list)
        if (match(*entry))
            return entry;
    return list.empty() ? nullptr : list.front();
}
}  // namespace

void to_json(Json& j, const SlotConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["SlotConfigData"] = ConfigJson::Write(c.SlotConfigData);
}

void from_json(const Json& j, SlotConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecord(j, "SlotConfigData", c.SlotConfigData);
}

std::shared_ptr<const SlotConfigData> SlotConfigDataRepository::GetSlotConfigData() const {
    return DataCollection()->SlotConfigData;
}

std::shared_ptr<const SlotSpentEnergyRewardMultiplierConfigData>
SlotConfigDataRepository::GetSlotSpentEnergyRewardMultiplierConfigData(int spentEnergy) const {
    const auto& slot = DataCollection()->SlotConfigData;
    // Without a record there is no list to fall back on, so the answer is null.
    if (!slot)
        return nullptr;
    return FirstOrFirstEntry(slot->SlotSpentEnergyRewardMultiplierConfigDataList,
                             [&](const auto& e) { return e.SpentEnergyValue == spentEnergy; });
}

std::shared_ptr<const StatusBasedSlotResultRatioConfigData>
SlotConfigDataRepository::GetStatusBasedSlotResultRatioConfigData(HorseStatusType horseStatusType) const {
    const auto& slot = DataCollection()->SlotConfigData;
    if (!slot)
        return nullptr;
    // A form left out of the configuration gets the first entry's weights, so the entry listed
    // first doubles as the default.
    return FirstOrFirstEntry(slot->StatusBasedSlotResultRatioConfigDataList,
                             [&](const auto& e) { return e.HorseStatusType == horseStatusType; });
}

std::shared_ptr<const SlotResultValueConfigData> SlotConfigDataRepository::GetSlotResultValueConfigData(
    SlotResultType slotResultType) const {
    const auto& slot = DataCollection()->SlotConfigData;
    if (!slot)
        return nullptr;
    return FirstOrFirstEntry(slot->SlotResultValueConfigDataList,
                             [&](const auto& e) { return e.SlotResultType == slotResultType; });
}

void SlotConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    // The lookups answer the first entry when nothing matches: a slot list without one cannot answer.
    ConfigValidation check(TypeName());
    const auto& slot = collection->SlotConfigData;
    if (!slot) {
        check.Reject("Collection", collection->FileName, "SlotConfigData is missing");
    } else {
        // Each list is checked on its own before the throw, so one load reports all the empty ones
        // together.
        if (slot->SlotSpentEnergyRewardMultiplierConfigDataList.empty())
            check.Reject("Collection", collection->FileName,
                         "SlotSpentEnergyRewardMultiplierConfigDataList is empty");
        if (slot->StatusBasedSlotResultRatioConfigDataList.empty())
            check.Reject("Collection", collection->FileName,
                         "StatusBasedSlotResultRatioConfigDataList is empty");
        if (slot->SlotResultValueConfigDataList.empty())
            check.Reject("Collection", collection->FileName, "SlotResultValueConfigDataList is empty");
    }
    check.ThrowIfRejected();
}

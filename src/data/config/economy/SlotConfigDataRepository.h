#pragma once
// The collection "SlotConfig": the slot machine's stakes, odds and prizes. Its three lookups fall back to
// the first entry of their list, so each list must hold at least one entry (the load fails otherwise).
#include <memory>
#include <string>

#include "data/config/economy/SlotConfigData.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class SlotConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    std::shared_ptr<::SlotConfigData> SlotConfigData;
};

void to_json(framework::Json& j, const SlotConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, SlotConfigDataRepositoryCollection& c);

class SlotConfigDataRepository : public framework::ZRepositorySingle<SlotConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    std::shared_ptr<const SlotConfigData> GetSlotConfigData() const;
    // The first stake of that energy; when none, the first stake.
    std::shared_ptr<const SlotSpentEnergyRewardMultiplierConfigData>
    GetSlotSpentEnergyRewardMultiplierConfigData(int spentEnergy) const;
    // The first weights of that form; when none, the first weights.
    std::shared_ptr<const StatusBasedSlotResultRatioConfigData> GetStatusBasedSlotResultRatioConfigData(
        HorseStatusType horseStatusType) const;
    // The first prize of that outcome; when none, the first prize.
    std::shared_ptr<const SlotResultValueConfigData> GetSlotResultValueConfigData(
        SlotResultType slotResultType) const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

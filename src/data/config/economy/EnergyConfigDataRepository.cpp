/*
 * Converts the energy list along with the members of the base collection, and finds an entry by
 * walking the loaded list.
 */
#include "data/config/economy/EnergyConfigDataRepository.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;

void to_json(Json& j, const EnergyConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["EnergyConfigDataList"] = ConfigJson::WriteAll(c.EnergyConfigDataList);
}

void from_json(const Json& j, EnergyConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecords(j, "EnergyConfigDataList", c.EnergyConfigDataList);
}

const std::vector<std::shared_ptr<EnergyConfigData>>& EnergyConfigDataRepository::GetEnergyConfigDataList()
    const {
    return DataCollection()->EnergyConfigDataList;
}

std::shared_ptr<const EnergyConfigData> EnergyConfigDataRepository::GetEnergyConfigData(
    EnergyType energyType) const {
    // The first match in list order is returned, so a later entry of the same type is hidden from
    // this lookup. Entries must not be null, since each is dereferenced untested.
    for (const auto& entry : DataCollection()->EnergyConfigDataList)
        if (entry->Type == energyType)
            return entry;
    return nullptr;
}

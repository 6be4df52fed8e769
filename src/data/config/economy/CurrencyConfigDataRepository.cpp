/*
 * Converts the list of starting amounts along with the members of the base collection, and answers
 * lookups from the loaded list without caching or indexing.
 */
#include "data/config/economy/CurrencyConfigDataRepository.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;

void to_json(Json& j, const CurrencyConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["CurrencyConfigDataList"] = ConfigJson::WriteAll(c.CurrencyConfigDataList);
}

void from_json(const Json& j, CurrencyConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecords(j, "CurrencyConfigDataList", c.CurrencyConfigDataList);
}

const std::vector<std::shared_ptr<CurrencyConfigData>>&
CurrencyConfigDataRepository::GetCurrencyConfigDataList() const {
    return DataCollection()->CurrencyConfigDataList;
}

std::shared_ptr<const CurrencyConfigData> CurrencyConfigDataRepository::GetCurrencyConfigData(
    CurrencyType currencyType) const {
    // Scans in list order, so of two entries with one type the earlier wins. Entries are
    // dereferenced without a null test, so the list must hold no null pointers.
    for (const auto& entry : DataCollection()->CurrencyConfigDataList)
        if (entry->Type == currencyType)
            return entry;
    return nullptr;
}

/*
 * Looks up, stores and completes the player's currency balances. OnUpdateDataCollection merges a
 * saved collection with the packaged default, while OnInjectDataCollection repairs negative
 * balances and adds the configured currencies that have no record. Both match records by currency
 * type, and the first match wins.
 */
#include "data/save/economy/CurrencyDataRepository.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/economy/CurrencyConfigDataRepository.h"
#include "data/config/json/ConfigJson.h"
#include "engine/core/Console.h"
#include "framework/data/EnumCodec.h"

using framework::Json;

void to_json(Json& j, const CurrencyDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["CurrencyDataList"] = ConfigJson::WriteAll(c.CurrencyDataList);
}

void from_json(const Json& j, CurrencyDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecords(j, "CurrencyDataList", c.CurrencyDataList);
}

std::shared_ptr<CurrencyData> CurrencyDataRepository::GetCurrencyData(CurrencyType currencyType) const {
    for (const auto& currency : DataCollection()->CurrencyDataList)
        if (currency->Type == currencyType)
            return currency;
    return nullptr;
}

// The reference points into the current collection, so it must not be held after that collection
// is replaced.
const std::vector<std::shared_ptr<CurrencyData>>& CurrencyDataRepository::GetCurrencyDataList() const {
    return DataCollection()->CurrencyDataList;
}

std::shared_ptr<CurrencyData> CurrencyDataRepository::CreateCurrencyData(const CurrencyConfigData& config) {
    return std::make_shared<CurrencyData>(config.Type, config.InitialValue);
}

// Builds a new list in two passes, first over the default's currencies and then over the
// configured ones. Saved records are reused as shared pointers, not copied, so later changes to
// them also show in persistentDataCollection.
CurrencyDataRepository::CollectionPtr CurrencyDataRepository::OnUpdateDataCollection(
    const CollectionPtr& localDataCollection, const CollectionPtr& persistentDataCollection) {
    auto rebuilt = std::make_shared<CurrencyDataRepositoryCollection>();
    auto& list = rebuilt->CurrencyDataList;
    auto saved = [&](CurrencyType type) -> std::shared_ptr<CurrencyData> {
        for (const auto& currency : persistentDataCollection->CurrencyDataList)
            if (currency->Type == type)
                return currency;
        return nullptr;
    };
    // Searches the list built so far, which keeps a currency from entering twice when the default
    // or the configuration repeats it.
    auto listed = [&](CurrencyType type) {
        for (const auto& currency : list)
            if (currency->Type == type)
                return true;
        return false;
    };
    for (const auto& fallback : localDataCollection->CurrencyDataList) {
        if (listed(fallback->Type))
            continue;
        auto currency = saved(fallback->Type);
        // The fallback is a fresh record, so changing the player's balance never alters the
        // packaged default. With a default of 100 and a saved 40 the player keeps 40; without a
        // saved record the player gets 100.
        list.push_back(currency ? currency : std::make_shared<CurrencyData>(fallback->Type, fallback->Value));
    }
    // A configured currency with neither a default nor a saved record is not added here;
    // OnInjectDataCollection creates those with their starting amount.
    if (const auto* config = ConfigRepositoryContainer::Instance().CurrencyConfig())
        for (const auto& currencyConfig : config->GetCurrencyConfigDataList())
            if (!listed(currencyConfig->Type))
                if (auto currency = saved(currencyConfig->Type))
                    list.push_back(std::move(currency));
    for (const auto& currency : list)
        if (currency->Value < 0)
            currency->Value = 0;
    // The rebuilt collection takes the default's version, since its content now follows that
    // default.
    rebuilt->Version = localDataCollection->Version;
    return rebuilt;
}

void CurrencyDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    // A balance below zero can only come from a damaged or edited save: no spend takes one there.
    for (const auto& currency : collection->CurrencyDataList)
        if (currency->Value < 0) {
            // Logged before the reset so that the message still shows the damaged balance.
            engine::Console::Warning("[CurrencyDataRepository] The saved " +
                                     framework::EnumCodec::NameOrNumber(currency->Type) + " balance " +
                                     std::to_string(currency->Value) + " is below zero; it is set to 0");
            currency->Value = 0;
        }
    const auto* config = ConfigRepositoryContainer::Instance().CurrencyConfig();
    // Without a configuration the list stays as loaded, apart from the balances repaired above.
    if (!config)
        return;
    for (const auto& currencyConfig : config->GetCurrencyConfigDataList()) {
        bool found = false;
        // Scans the growing list, so a currency configured twice is added only once.
        for (const auto& currency : collection->CurrencyDataList)
            found = found || currency->Type == currencyConfig->Type;
        if (!found)
            collection->CurrencyDataList.push_back(CreateCurrencyData(*currencyConfig));
    }
}

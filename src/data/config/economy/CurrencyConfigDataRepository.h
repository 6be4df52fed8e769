/*
 * Pairs a JSON-convertible collection with the repository that serves it. The base repository
 * supplies the collection, and both getters read from it on each call, so they need it to be
 * present.
 */
#pragma once
// The collection "CurrencyConfig": the starting amount of each currency.
#include <memory>
#include <string>
#include <vector>

#include "data/config/economy/CurrencyConfigData.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class CurrencyConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // Shared ownership lets an entry handed out by GetCurrencyConfigData outlive this list.
    std::vector<std::shared_ptr<CurrencyConfigData>> CurrencyConfigDataList;
};

void to_json(framework::Json& j, const CurrencyConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, CurrencyConfigDataRepositoryCollection& c);

class CurrencyConfigDataRepository
    : public framework::ZRepositorySingle<CurrencyConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // Returns a reference into the collection, not a copy: it is valid only as long as that
    // collection is.
    const std::vector<std::shared_ptr<CurrencyConfigData>>& GetCurrencyConfigDataList() const;
    // The first entry of that type, or none.
    std::shared_ptr<const CurrencyConfigData> GetCurrencyConfigData(CurrencyType currencyType) const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
};

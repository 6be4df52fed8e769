#pragma once
// The saved collection "Currency": the player's balance of each currency. Completed from the currency
// configuration on every load; rebuilt from the packaged default's currencies when the saved copy is of
// another version.
#include <memory>
#include <string>
#include <vector>

#include "data/config/economy/CurrencyConfigData.h"
#include "data/config/economy/CurrencyData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class CurrencyDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // One record per currency.
    std::vector<std::shared_ptr<CurrencyData>> CurrencyDataList;
};

void to_json(framework::Json& j, const CurrencyDataRepositoryCollection& c);
void from_json(const framework::Json& j, CurrencyDataRepositoryCollection& c);

class CurrencyDataRepository : public framework::ZRepositorySingle<CurrencyDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // The first record of that currency, or none.
    std::shared_ptr<CurrencyData> GetCurrencyData(CurrencyType currencyType) const;
    const std::vector<std::shared_ptr<CurrencyData>>& GetCurrencyDataList() const;
    // A new record with the configured currency and starting amount.
    static std::shared_ptr<CurrencyData> CreateCurrencyData(const CurrencyConfigData& config);

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    // For each currency of the packaged default, in its order: the saved record of that currency or a new
    // one with the default's amount. Then the saved records of the configured currencies the default does
    // not list, so a default that lists nothing never costs the player a balance. Every value is raised
    // to 0 when negative; saved currencies neither listed nor configured are dropped.
    CollectionPtr OnUpdateDataCollection(const CollectionPtr& localDataCollection,
                                         const CollectionPtr& persistentDataCollection) override;
    // Adds each configured currency the player has no record of, with its starting amount. Saved by the
    // player-data container right after loading.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

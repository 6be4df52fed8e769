#pragma once
// The saved collection "Energy": the player's energy of each kind with its refill clock. Completed from
// the energy configuration and linked to it on every load, and saved at once; rebuilt from the
// configured kinds when the saved copy is of another version.
#include <memory>
#include <string>
#include <vector>

#include "data/save/economy/EnergyData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class EnergyDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // One record per energy kind.
    std::vector<std::shared_ptr<EnergyData>> EnergyDataList;
};

void to_json(framework::Json& j, const EnergyDataRepositoryCollection& c);
void from_json(const framework::Json& j, EnergyDataRepositoryCollection& c);

class EnergyDataRepository : public framework::ZRepositorySingle<EnergyDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // The first record of that kind, or none.
    std::shared_ptr<EnergyData> GetEnergyData(EnergyType energyType) const;
    const std::vector<std::shared_ptr<EnergyData>>& GetEnergyDataList() const;
    // A new record with the configured kind and starting value, the refill clock at the earliest
    // date-time, linked to config.
    static std::shared_ptr<EnergyData> CreateEnergyData(
        const std::shared_ptr<const EnergyConfigData>& config);

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    // For each configured kind, in configuration order: the saved record of that kind (its refill clock
    // kept) or a new one; negative values become 0. Saved kinds no longer configured are dropped.
    CollectionPtr OnUpdateDataCollection(const CollectionPtr& localDataCollection,
                                         const CollectionPtr& persistentDataCollection) override;
    // Adds each configured kind the player has no record of, links every configured record to its
    // configuration, and saves.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

/*
 * Declares the collection of energy kinds, its JSON functions and the repository that reads from
 * it. Callers can walk the whole list or ask for one type, and both getters need the collection to
 * be present.
 */
#pragma once
// The collection "EnergyConfig": each kind of energy with its refill.
#include <memory>
#include <string>
#include <vector>

#include "data/config/economy/EnergyConfigData.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class EnergyConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // Held by shared pointer so that an entry returned by GetEnergyConfigData stays valid even
    // after the list is replaced.
    std::vector<std::shared_ptr<EnergyConfigData>> EnergyConfigDataList;
};

void to_json(framework::Json& j, const EnergyConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, EnergyConfigDataRepositoryCollection& c);

class EnergyConfigDataRepository : public framework::ZRepositorySingle<EnergyConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // Gives access to the list itself, so the reference must not be kept beyond the collection.
    const std::vector<std::shared_ptr<EnergyConfigData>>& GetEnergyConfigDataList() const;
    // The first entry of that type, or none.
    std::shared_ptr<const EnergyConfigData> GetEnergyConfigData(EnergyType energyType) const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
};

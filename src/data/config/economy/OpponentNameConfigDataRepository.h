#pragma once
// The collection "OpponentNameConfig": the computer racers' horse names.
#include <memory>
#include <string>

#include "data/config/economy/OpponentNameConfigData.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class OpponentNameConfigDataCollection : public framework::ZRepositoryDataCollection {
public:
    std::shared_ptr<OpponentNameConfigData> OpponentHorseNameConfigData;
};

void to_json(framework::Json& j, const OpponentNameConfigDataCollection& c);
void from_json(const framework::Json& j, OpponentNameConfigDataCollection& c);

class OpponentNameConfigDataRepository
    : public framework::ZRepositorySingle<OpponentNameConfigDataCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    std::shared_ptr<const OpponentNameConfigData> GetOpponentHorseNameConfigData() const {
        return DataCollection()->OpponentHorseNameConfigData;
    }

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Its readers take the record as given: a collection without it does not load.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

#pragma once
// The collection "MatchConfig": the board rule record.
#include <memory>
#include <string>

#include "data/config/economy/MatchConfigData.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class MatchConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    std::shared_ptr<::MatchConfigData> MatchConfigData;
};

void to_json(framework::Json& j, const MatchConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, MatchConfigDataRepositoryCollection& c);

class MatchConfigDataRepository : public framework::ZRepositorySingle<MatchConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    std::shared_ptr<const MatchConfigData> GetMatchConfigData() const {
        return DataCollection()->MatchConfigData;
    }

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Its readers take the record as given: a collection without it does not load.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

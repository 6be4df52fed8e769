#pragma once
// The collection "TrophyConfig": the trophy road, with its running totals computed as it loads.
#include <memory>
#include <string>

#include "data/config/economy/TrophyConfigData.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class TrophyConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // Required: the collection does not load without it.
    std::shared_ptr<::TrophyConfigData> TrophyConfigData;
};

void to_json(framework::Json& j, const TrophyConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, TrophyConfigDataRepositoryCollection& c);

class TrophyConfigDataRepository : public framework::ZRepositorySingle<TrophyConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    std::shared_ptr<const TrophyConfigData> GetTrophyConfigData() const {
        return DataCollection()->TrophyConfigData;
    }

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Each level's total from the start of the road, and the road's total.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

#pragma once
// The collection "BoosterConfig": one configuration record per booster, in ladder order once loaded
// (star rank, then tier, records of equal rank and tier in file order), and the booster gift of the
// trophy road. Its converter resolves the booster kinds by "BoosterType".
#include <memory>
#include <string>
#include <vector>

#include "data/config/booster/BoosterConfigData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class BoosterConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    std::vector<BoosterConfigDataPtr> BoosterConfigDataArray;
    // Required: the collection does not load without it.
    std::shared_ptr<::BoosterGiftData> BoosterGiftData;
};

void to_json(framework::Json& j, const BoosterConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, BoosterConfigDataRepositoryCollection& c);

class BoosterConfigDataRepository
    : public framework::ZRepositorySingle<BoosterConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // The first record of that kind in ladder order, or none.
    std::shared_ptr<const BoosterConfigData> GetBoosterConfigData(BoosterType boosterType) const;
    // The records in ladder order (the collection's own list).
    const std::vector<BoosterConfigDataPtr>& GetBoosterConfigDataArray() const;
    std::shared_ptr<const BoosterGiftData> GetBoosterGiftData() const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Rejects records the game cannot use (no rank, no charge requirements) and a missing gift, logs a
    // kind configured twice, and puts the records into ladder order.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

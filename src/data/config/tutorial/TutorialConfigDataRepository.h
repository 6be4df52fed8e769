#pragma once
// The collection "TutorialConfig": the order of the tutorial parts, the scripted derby of the core part,
// the fixed slot result of the horse-condition part and every part's and step's configuration.
#include <memory>
#include <string>
#include <vector>

#include "data/config/derby/DerbyConfigData.h"
#include "data/config/tutorial/SlotReelData.h"
#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class TutorialConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // Written as numbers.
    std::vector<TutorialPartId> TutorialPartOrderList;
    // Required: the collection does not load without it. Read as a normal-mode derby without looking at
    // its "GameMode".
    std::shared_ptr<NormalModeDerbyConfigData> CoreTutorialDerbyConfigData;
    std::shared_ptr<SlotReelData> HorseConditionTutorialSlotReelData;
    std::vector<std::shared_ptr<TutorialPartConfigData>> TutorialPartConfigDataList;
};

void to_json(framework::Json& j, const TutorialConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, TutorialConfigDataRepositoryCollection& c);

class TutorialConfigDataRepository
    : public framework::ZRepositorySingle<TutorialConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    const std::vector<TutorialPartId>& GetOrderList() const {
        return DataCollection()->TutorialPartOrderList;
    }
    std::shared_ptr<const NormalModeDerbyConfigData> GetCoreTutorialDerbyConfigData() const {
        return DataCollection()->CoreTutorialDerbyConfigData;
    }
    std::shared_ptr<const SlotReelData> GetHorseConditionTutorialSlotReelData() const {
        return DataCollection()->HorseConditionTutorialSlotReelData;
    }
    // The first part configuration of that id, or none.
    TutorialPartConfigDataPtr GetPartConfigData(TutorialPartId id) const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Links the core derby to its authored board, the first daytime theme and the trophy table of the
    // derby configuration (loaded before this one). A text without the core derby, or a derby
    // configuration without a daytime theme, fails the load: the first derby could not be played.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

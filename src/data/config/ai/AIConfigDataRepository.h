#pragma once
// The collection "AIConfig": every computer racer and the booster plans matched to them by Id.
#include <memory>
#include <string>
#include <vector>

#include "data/config/ai/AIBoosterUseConfigData.h"
#include "data/config/ai/AIConfigData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class AIConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    std::vector<AIConfigDataPtr> AIConfigDataList;
    std::vector<AIBoosterUseConfigDataPtr> AIBoosterUseConfigDataList;
};

void to_json(framework::Json& j, const AIConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, AIConfigDataRepositoryCollection& c);

class AIConfigDataRepository : public framework::ZRepositorySingle<AIConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    const std::vector<AIConfigDataPtr>& GetAIConfigDataList() const;
    // The first racer of that id, or none.
    std::shared_ptr<const AIConfigData> GetAIConfigData(const std::string& id) const;
    // A new list of the normal-mode racers, in list order.
    std::vector<std::shared_ptr<const AINormalModeConfigData>> GetAINormalModeConfigDataList() const;
    std::shared_ptr<const AINormalModeConfigData> GetAINormalModeConfigData(const std::string& id) const;
    const std::vector<AIBoosterUseConfigDataPtr>& GetAIBoosterUseConfigDataList() const;
    // The first plan of that id, or none.
    std::shared_ptr<const AIBoosterUseConfigData> GetAIBoosterUseConfigData(const std::string& id) const;
    // The first plan of that difficulty, or none.
    std::shared_ptr<const AIBoosterUseConfigData> GetAIBoosterUseConfigData(Difficulty difficulty) const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Links each normal-mode racer to the first plan of its Id, and rejects racers without bands.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

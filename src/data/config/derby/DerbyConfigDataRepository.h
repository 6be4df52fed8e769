#pragma once
// The collection "DerbyConfig": every derby, the theme colours per scenery, the trophies per final
// standing and the mixes of computer-racer difficulties that fill a derby's field.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/derby/DerbyConfigData.h"
#include "data/config/derby/DerbyDifficultyAIConfigData.h"
#include "data/config/derby/DerbyThemeConfigData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class ConfigValidation;

class DerbyConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // The number of scripted mixes, set when the collection loads; a value in the text is ignored.
    int ScriptedDerbyCount = 0;
    // The mixes of the player's first derbies: the entry of Id "1" for the first derby, and so on.
    // Required: the collection does not load without it.
    std::optional<std::vector<DerbyDifficultyAIConfigDataPtr>> ScriptedDerbyDifficultyAIConfigDataList;
    // The mixes drawn at random once the scripted ones are used up, one list per derby mode.
    std::vector<DerbyDifficultyAIConfigDataPtr> GrandPrixRandomDerbyDifficultyAIConfigDataList;
    std::vector<DerbyDifficultyAIConfigDataPtr> SprintRandomDerbyDifficultyAIConfigDataList;
    std::vector<DerbyDifficultyAIConfigDataPtr> StakeRandomDerbyDifficultyAIConfigDataList;
    std::vector<DerbyDifficultyAIConfigDataPtr> FurlongRandomDerbyDifficultyAIConfigDataList;
    std::vector<DerbyConfigDataPtr> DerbyConfigDataList;
    std::vector<DerbyThemeConfigDataPtr> DerbyThemeConfigDataList;
    // Written as an object with the standings as decimal member names; shared by every derby.
    std::shared_ptr<TrophyRewardConfigMap> TrophyRewardConfig;
};

void to_json(framework::Json& j, const DerbyConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, DerbyConfigDataRepositoryCollection& c);

class DerbyConfigDataRepository : public framework::ZRepositorySingle<DerbyConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    const std::vector<DerbyConfigDataPtr>& GetDerbyConfigDataList() const;
    // A new list of the derbies of that mode, in list order.
    std::vector<DerbyConfigDataPtr> GetDerbyConfigDataListWithDerbyMode(DerbyMode derbyMode) const;
    // The first derby of that id, or none.
    std::shared_ptr<const DerbyConfigData> GetDerbyConfigData(const std::string& id) const;
    // The first scripted mix of that id, or none.
    std::shared_ptr<const DerbyDifficultyAIConfigData> GetDerbyDifficultyAIConfigData(
        const std::string& id) const;
    // A uniformly random mix of that mode's list (the shared generator); none when the list is empty.
    std::shared_ptr<const DerbyDifficultyAIConfigData> GetRandomDerbyDifficultyAIConfigData(
        DerbyMode derbyMode) const;
    // None when the text had no table.
    std::shared_ptr<const TrophyRewardConfigMap> GetTrophyRewardConfig() const;

    // Rejects what a derby cannot be raced with: a round without distance, a racer that starts at or
    // beyond the first round's finish. Used for every derby that loads, the tutorial's too.
    static void CheckRaceDistances(const DerbyConfigData& derby, ConfigValidation& check);

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Links every derby to its theme, the trophy table and (normal mode) its board, counts the scripted
    // mixes, and rejects what the derbies cannot be run with.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};

#pragma once
// The check of the game's shipped content as a whole: the links between records of different files that
// no single loader can see (a derby's board, a reward's horse, a booster's store products, a tutorial
// step's chain, a record's sprite in the baked asset groups). It reads the loaded repositories and reports
// every broken link with the file, the record and the reference, so a designer can fix the text.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/config/reward/RewardData.h"

class ConfigRepositoryContainer;
class DerbyConfigData;
class ScriptableConfigRepositoryContainer;
class RepositoryContainer;

struct ContentProblem {
    // The packaged file or folder, as "Data/Config/Serializable/DerbyConfig".
    std::string File;
    // What the record is ("Derby", "Store item", ...) and its id.
    std::string RecordKind;
    std::string RecordId;
    // The name, id or value the record refers to.
    std::string Reference;
    std::string Problem;

    // "<File>: <RecordKind> "<RecordId>": <Problem> (reference "<Reference>")".
    std::string ToString() const;
};

// The sprite names of the baked groups (the records name no sound and no object template).
struct BakedAssetNames {
    std::set<std::string> Sprites;

    // Reads "manifest.json" of each group folder; none, with the reason, when one cannot be read.
    static std::optional<BakedAssetNames> Read(const std::vector<std::string>& groupFolders,
                                               std::string* error = nullptr);
};

class ContentCheck {
public:
    // Both configuration containers must be loaded; the player container, when given, must be loaded from
    // the packaged defaults (its collections are checked as shipped); without asset names the names of
    // sprites are not checked.
    ContentCheck(const ScriptableConfigRepositoryContainer& authored, const ConfigRepositoryContainer& config,
                 const RepositoryContainer* packagedDefaults = nullptr,
                 const BakedAssetNames* assets = nullptr);

    // Every problem found, in a fixed order (authored assets, configuration texts, packaged defaults).
    std::vector<ContentProblem> Run();

    // The places the info bubbles of the tutorial can stand at.
    static const std::vector<std::string>& TutorialInfoPositionIds();

private:
    const ScriptableConfigRepositoryContainer& _authored;
    const ConfigRepositoryContainer& _config;
    const RepositoryContainer* _defaults;
    const BakedAssetNames* _assets;
    std::vector<ContentProblem> _problems;

    void Report(std::string file, std::string kind, std::string id, std::string reference,
                std::string problem);
    void Sprite(const std::string& file, const std::string& kind, const std::string& id,
                const std::string& what, const std::string& sprite);

    void CheckAuthored();
    void CheckDerbies();
    void CheckComputerRacers();
    void CheckBoosters();
    void CheckStore();
    void CheckTrophyRoad();
    void CheckEconomy();
    void CheckNotifications();
    void CheckTutorialConfig();
    void CheckPackagedDefaults();
    void CheckTutorialProgress();

    void CheckDerby(const std::string& file, const DerbyConfigData& derby);
    void CheckRewards(const std::string& file, const std::string& kind, const std::string& id,
                      const std::vector<RewardDataPtr>& rewards, bool inRound);
    void CheckReward(const std::string& file, const std::string& kind, const std::string& id,
                     const RewardData* reward, bool inRound);
};

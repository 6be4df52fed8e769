#include "data/DataLayer.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/save/RepositoryContainer.h"
#include "engine/core/Console.h"

namespace {
DataLayer* g_instance = nullptr;
DataLayer::ConfigurationCheck g_check;

// "name (cause)" for each failed collection; the cause already names the entry.
void AddFailures(std::string& out, const std::vector<std::string>& names,
                 const std::vector<std::string>& causes) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string cause = i < causes.size() ? causes[i] : std::string();
        // An authored folder's cause starts with the folder itself.
        if (cause.rfind(names[i], 0) == 0)
            out += "\n  " + cause;
        else
            out += "\n  " + names[i] + (cause.empty() ? std::string() : ": " + cause);
    }
}
}  // namespace

void DataLayer::SetConfigurationCheck(ConfigurationCheck check) {
    g_check = std::move(check);
}

std::string DataLayer::FindConfigurationProblem() const {
    const auto& authored = ScriptableConfigRepositoryContainer::Instance();
    const auto& config = ConfigRepositoryContainer::Instance();
    std::string failed;
    AddFailures(failed, authored.FailedRepositoryNames(), authored.FailureCauses());
    AddFailures(failed, config.FailedRepositoryNames(), config.FailureCauses());
    if (!failed.empty())
        return "the game's configuration could not be loaded; the installation is incomplete or damaged:" +
               failed;
    if (g_check) {
        std::string lines;
        for (const auto& problem : g_check())
            lines += "\n" + problem;
        if (!lines.empty())
            return "the game's configuration cannot set up a derby:" + lines;
    }
    return {};
}

DataLayer::DataLayer() {
    g_instance = this;
    RepositoryContainer::SetDataLayerPresent(true);
}

DataLayer::~DataLayer() {
    if (g_instance == this) {
        g_instance = nullptr;
        RepositoryContainer::SetDataLayerPresent(false);
    }
}

DataLayer* DataLayer::Instance() {
    return g_instance;
}

void DataLayer::OnInit() {
    // The derby configuration links authored boards, the tutorial reads the derby's themes, and the
    // player's collections link configuration records: each container loads after those it reads.
    ScriptableConfigRepositoryContainer::Instance().CreateRepositories();
    ScriptableConfigRepositoryContainer::Instance().LoadRepositories();
    ConfigRepositoryContainer::Instance().CreateRepositories();
    ConfigRepositoryContainer::Instance().LoadRepositories();
    // Fresh, unloaded collections either way: nothing of a previous run is written over the saves.
    RepositoryContainer::Instance().Init();
    _configurationProblem = FindConfigurationProblem();
    if (_configurationProblem.empty())
        RepositoryContainer::Instance().Launch();
    else
        engine::Console::Error("DataLayer: the player's saved data is left untouched: " +
                               _configurationProblem);
    framework::ZExtensions::Raise(_initializationCompleted, this, {});
}

void DataLayer::OnDeInit() {
    RepositoryContainer::Instance().DeInit();
    ConfigRepositoryContainer::Instance().DeInit();
    ScriptableConfigRepositoryContainer::Instance().DeInit();
    framework::ZExtensions::Raise(_deInitializationCompleted, this, {});
}

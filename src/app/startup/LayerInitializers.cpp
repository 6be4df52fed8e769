#include "app/startup/LayerInitializers.h"

#include "app/startup/StartupFailure.h"
#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/ai/AIConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/save/RepositoryContainer.h"
#include "game/mode/session/NormalModeDataFactory.h"
#include "game/mode/session/RepositoryNormalModeSetupConfig.h"

namespace app {

namespace {

// What in the loaded configuration would stop a derby from being set up, the tutorial's derby included.
std::vector<std::string> DerbySetupProblems() {
    const ConfigRepositoryContainer& config = ConfigRepositoryContainer::Instance();
    std::vector<std::shared_ptr<const DerbyConfigData>> derbies;
    if (config.DerbyConfig())
        for (const auto& derby : config.DerbyConfig()->GetDerbyConfigDataList())
            derbies.push_back(derby);
    if (config.TutorialConfig())
        if (auto tutorial = config.TutorialConfig()->GetCoreTutorialDerbyConfigData())
            derbies.push_back(tutorial);
    std::vector<std::shared_ptr<const AIConfigData>> racers;
    if (config.AIConfig())
        for (const auto& racer : config.AIConfig()->GetAIConfigDataList())
            racers.push_back(racer);
    return NormalModeDataFactory::FindConfigurationProblems(derbies, racers,
                                                            RepositoryNormalModeSetupConfig());
}

}  // namespace

void DataLayerInitializer::OnLayerInitialized() {
    std::string failed;
    auto add = [&failed](const std::vector<std::string>& names) {
        for (const auto& name : names)
            failed += (failed.empty() ? "" : ", ") + name;
    };
    add(ScriptableConfigRepositoryContainer::Instance().FailedRepositoryNames());
    add(ConfigRepositoryContainer::Instance().FailedRepositoryNames());
    add(RepositoryContainer::Instance().FailedRepositoryNames());
    if (!failed.empty()) {
        StartupFailure::Stop("the game's configuration could not be loaded (" + failed +
                             "); the installation is incomplete or damaged");
        return;
    }
    if (const auto problems = DerbySetupProblems(); !problems.empty()) {
        std::string lines;
        for (const auto& problem : problems)
            lines += "\n" + problem;
        StartupFailure::Stop("the game's configuration cannot set up a derby:" + lines);
        return;
    }
    InitNext();
}

}  // namespace app

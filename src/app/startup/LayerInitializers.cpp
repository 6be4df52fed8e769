/*
 * Ties the start of the data layer to a check that the loaded configuration can set up a derby.
 * The constructor gives the check to the data layer, and when the layer reports its start the step
 * reads the results: first a configuration problem, then player data repositories that failed.
 * Either one stops the start-up, and the chain goes on only when both are empty.
 */
#include "app/startup/LayerInitializers.h"

#include "app/startup/StartupFailure.h"
#include "data/DataLayer.h"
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
    // A repository that is absent adds nothing to its list, so judging short or empty lists is
    // left to FindConfigurationProblems.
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

DataLayerInitializer::DataLayerInitializer(IInitializer* nextInitializer,
                                           IInitializerManager* initializerManager)
    : LayerInitializer(nextInitializer, initializerManager, "DataLayerInitializer") {
    // Done at construction, so the check is in place before OnInit starts the layer. It is a plain
    // function that holds nothing of this step.
    DataLayer::SetConfigurationCheck(&DerbySetupProblems);
}

void DataLayerInitializer::OnLayerInitialized() {
    if (const DataLayer* layer = DataLayer::Instance(); layer && !layer->ConfigurationProblem().empty()) {
        // Returning without InitNext keeps the notification step and all that follow it from
        // starting.
        StartupFailure::Stop(layer->ConfigurationProblem());
        return;
    }
    // A packaged default of the player's data that is missing or broken.
    const auto& saved = RepositoryContainer::Instance();
    if (!saved.FailedRepositoryNames().empty()) {
        std::string failed;
        // The causes may be fewer than the names, hence the bounds check: names A and B with the
        // one cause "x" give the lines "A: x" and "B".
        for (std::size_t i = 0; i < saved.FailedRepositoryNames().size(); ++i)
            failed += "\n  " + saved.FailedRepositoryNames()[i] +
                      (i < saved.FailureCauses().size() && !saved.FailureCauses()[i].empty()
                           ? ": " + saved.FailureCauses()[i]
                           : std::string());
        StartupFailure::Stop(
            "the game's configuration could not be loaded; the installation is incomplete or damaged:" +
            failed);
        return;
    }
    InitNext();
}

}  // namespace app

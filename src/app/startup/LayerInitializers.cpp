#include "app/startup/LayerInitializers.h"

#include "app/startup/StartupFailure.h"
#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/save/RepositoryContainer.h"

namespace app {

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
    InitNext();
}

}  // namespace app

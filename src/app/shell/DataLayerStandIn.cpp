/*
 * Fills the two configuration containers on start and empties them on teardown, raising the
 * matching completion event last, so listeners find the work done. In each container the
 * repositories are created before they are loaded.
 */
#include "app/shell/DataLayerStandIn.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"

namespace app {

void DataLayerStandIn::OnInit() {
    auto& scriptable = ScriptableConfigRepositoryContainer::Instance();
    scriptable.CreateRepositories();
    scriptable.LoadRepositories();
    auto& config = ConfigRepositoryContainer::Instance();
    config.CreateRepositories();
    config.LoadRepositories();
    framework::ZExtensions::Raise(LayerInitializationCompletedEvent, this, framework::ZEventArgs{});
}

void DataLayerStandIn::OnDeInit() {
    // The reverse of the loading order: the JSON configuration links to the authored one, so it is
    // dropped first.
    ConfigRepositoryContainer::Instance().DeInit();
    ScriptableConfigRepositoryContainer::Instance().DeInit();
    framework::ZExtensions::Raise(LayerDeInitializationCompletedEvent, this, framework::ZEventArgs{});
}

}  // namespace app

#pragma once
// Stands in for the data layer until the player data exists: it loads the authored configuration and
// the JSON configuration (in that order: the derbies link the authored boards) and drops them again.
// Loading is synchronous, so the completion is raised within Init.
#include "app/shell/LayerEvent.h"
#include "framework/core/ZLayer.h"

namespace app {

class DataLayerStandIn : public framework::ZLayer {
public:
    LayerEvent LayerInitializationCompletedEvent;
    LayerEvent LayerDeInitializationCompletedEvent;

protected:
    void OnInit() override;
    void OnDeInit() override;
};

}  // namespace app

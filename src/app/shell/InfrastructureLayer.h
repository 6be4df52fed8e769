#pragma once
// The layer of the platform services and the asset groups. Starting it launches the service
// container: it completes once the asset groups are ready and the services have begun. Tearing it
// down ends every service and completes at once.
#include <memory>

#include "app/shell/LayerEvent.h"
#include "framework/core/ZLayer.h"

namespace app {

class InfrastructureLayer : public framework::ZLayer {
public:
    LayerEvent LayerInitializationCompletedEvent;
    LayerEvent LayerDeInitializationCompletedEvent;

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    framework::ZEventToken _failedToken;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace app

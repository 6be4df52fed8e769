#include "app/shell/InfrastructureLayer.h"

#include "app/services/ServiceContainer.h"
#include "engine/core/Console.h"

namespace app {

void InfrastructureLayer::OnInit() {
    ServiceContainer* services = ServiceContainer::Instance();
    if (!services) {
        engine::Console::Error("InfrastructureLayer: there is no service container to launch");
        return;
    }
    std::weak_ptr<const bool> alive = _alive;
    services->Launch([this, alive] {
        if (!alive.expired())
            framework::ZExtensions::Raise(LayerInitializationCompletedEvent, this, framework::ZEventArgs{});
    });
}

void InfrastructureLayer::OnDeInit() {
    if (ServiceContainer* services = ServiceContainer::Instance())
        services->DeInit();
    framework::ZExtensions::Raise(LayerDeInitializationCompletedEvent, this, framework::ZEventArgs{});
}

}  // namespace app

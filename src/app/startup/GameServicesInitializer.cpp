/*
 * Gives the base step the gaming service's two outcome events and the call that starts it. Each
 * use looks the service up again; while there is none, the events are null and starting does
 * nothing.
 */
#include "app/startup/GameServicesInitializer.h"

#include "services/ServiceContainer.h"

namespace app {
namespace {
auto* Service() {
    ServiceContainer* services = ServiceContainer::Instance();
    return services ? services->GameServices() : nullptr;
}
}  // namespace

ServiceEvent* GameServicesInitializer::SuccessEvent() const {
    auto* service = Service();
    return service ? &service->OnGameServicesInitializeSuccessEvent : nullptr;
}

ServiceEvent* GameServicesInitializer::FailEvent() const {
    auto* service = Service();
    return service ? &service->OnGameServicesInitializeFailEvent : nullptr;
}

void GameServicesInitializer::InitializeService() {
    if (auto* service = Service())
        service->InitializeGameServices();
}

}  // namespace app

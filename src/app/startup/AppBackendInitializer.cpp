/*
 * Gives the base step the back end's success and fail events and the call that starts it. The
 * service is looked up on each use; without one the events are null and the start does nothing.
 */
#include "app/startup/AppBackendInitializer.h"

#include "services/ServiceContainer.h"

namespace app {
namespace {
auto* Service() {
    ServiceContainer* services = ServiceContainer::Instance();
    return services ? services->AppBackend() : nullptr;
}
}  // namespace

ServiceEvent* AppBackendInitializer::SuccessEvent() const {
    auto* service = Service();
    return service ? &service->OnAppBackendInitializeSuccessEvent : nullptr;
}

ServiceEvent* AppBackendInitializer::FailEvent() const {
    auto* service = Service();
    return service ? &service->OnAppBackendInitializeFailEvent : nullptr;
}

void AppBackendInitializer::InitializeService() {
    if (auto* service = Service())
        service->InitializeAppBackendServices();
}

}  // namespace app

/*
 * Ties the generic service step to the session recorder by supplying its two events and its start
 * call.
 */
#include "app/startup/SessionRecorderInitializer.h"

#include "services/ServiceContainer.h"

namespace app {
namespace {
auto* Service() {
    ServiceContainer* services = ServiceContainer::Instance();
    return services ? services->SessionRecorder() : nullptr;
}
}  // namespace

// Points into the service itself, so it is looked up afresh on each call; null, when there is no
// container or no recorder, makes OnInit stop.
ServiceEvent* SessionRecorderInitializer::SuccessEvent() const {
    auto* service = Service();
    return service ? &service->OnSessionRecorderInitializeSuccessEvent : nullptr;
}

ServiceEvent* SessionRecorderInitializer::FailEvent() const {
    auto* service = Service();
    return service ? &service->OnSessionRecorderInitializeFailEvent : nullptr;
}

void SessionRecorderInitializer::InitializeService() {
    if (auto* service = Service())
        service->InitializeSessionRecorderServices();
}

}  // namespace app

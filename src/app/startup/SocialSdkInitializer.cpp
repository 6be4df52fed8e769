/*
 * Ties the generic service step to the social SDK by supplying its two events and its start call.
 */
#include "app/startup/SocialSdkInitializer.h"

#include "services/ServiceContainer.h"

namespace app {
namespace {
// Null without a container as well as without the service, so the callers below need only one
// check.
auto* Service() {
    ServiceContainer* services = ServiceContainer::Instance();
    return services ? services->SocialSdk() : nullptr;
}
}  // namespace

ServiceEvent* SocialSdkInitializer::SuccessEvent() const {
    auto* service = Service();
    return service ? &service->OnSocialSdkInitializeSuccessEvent : nullptr;
}

ServiceEvent* SocialSdkInitializer::FailEvent() const {
    auto* service = Service();
    return service ? &service->OnSocialSdkInitializeFailEvent : nullptr;
}

void SocialSdkInitializer::InitializeService() {
    if (auto* service = Service())
        service->InitializeSocialSdkServices();
}

}  // namespace app

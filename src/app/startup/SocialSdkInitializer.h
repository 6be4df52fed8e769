#pragma once
// Starts the social SDK; a failure waits behind the no-internet popup until a retry succeeds.
#include "app/startup/ServiceInitializer.h"

namespace app {

class SocialSdkInitializer : public ServiceInitializer {
public:
    SocialSdkInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : ServiceInitializer(nextInitializer, initializerManager, "SocialSdkInitializer") {}

protected:
    ServiceEvent* SuccessEvent() const override;
    ServiceEvent* FailEvent() const override;
    void InitializeService() override;
};

}  // namespace app

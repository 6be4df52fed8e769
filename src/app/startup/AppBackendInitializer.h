#pragma once
// Starts the app back end; a failure waits behind the no-internet popup until a retry succeeds.
#include "app/startup/ServiceInitializer.h"

namespace app {

class AppBackendInitializer : public ServiceInitializer {
public:
    AppBackendInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : ServiceInitializer(nextInitializer, initializerManager, "AppBackendInitializer") {}

protected:
    ServiceEvent* SuccessEvent() const override;
    ServiceEvent* FailEvent() const override;
    void InitializeService() override;
};

}  // namespace app

#pragma once
// Starts the gaming services; a failure waits behind the no-internet popup until a retry succeeds.
#include "app/startup/ServiceInitializer.h"

namespace app {

class GameServicesInitializer : public ServiceInitializer {
public:
    GameServicesInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : ServiceInitializer(nextInitializer, initializerManager, "GameServicesInitializer") {}

protected:
    ServiceEvent* SuccessEvent() const override;
    ServiceEvent* FailEvent() const override;
    void InitializeService() override;
};

}  // namespace app

#pragma once
// Begins the notification service and goes on at once. The service is ended with all the others by
// the infrastructure layer, so tearing down only passes on.
#include "app/startup/Initializer.h"

namespace app {

class MobileNotificationsInitializer : public Initializer {
public:
    MobileNotificationsInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : Initializer(nextInitializer, initializerManager, "MobileNotificationsInitializer") {}

protected:
    void OnInit() override;
    void OnDeInit() override { DeInitNext(); }
};

}  // namespace app

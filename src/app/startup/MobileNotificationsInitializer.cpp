/*
 * Starts the notification service if the container offers one, and reports either way, so a
 * missing service does not hold up the start-up.
 */
#include "app/startup/MobileNotificationsInitializer.h"

#include "services/ServiceContainer.h"

namespace app {

void MobileNotificationsInitializer::OnInit() {
    if (ServiceContainer* services = ServiceContainer::Instance();
        services && services->MobileNotifications())
        services->MobileNotifications()->Begin();
    InitNext();
}

}  // namespace app

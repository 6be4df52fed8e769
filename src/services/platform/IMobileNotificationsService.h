#pragma once
// What the shell asks of the notification service: the container holds it, but the game's own
// notifications are built from the player's data above the services, so the container knows the
// service only by these steps. Who builds it is given to the container (see ServiceContainerSettings).
#include "framework/core/ZService.h"

namespace app {

class IMobileNotificationsService : public framework::ZService {
public:
    ~IMobileNotificationsService() override = default;
    // Schedules the game's reminders afresh (when the game loses focus).
    virtual void ScheduleNotifications() = 0;
    // Cancels every reminder (when the game comes back).
    virtual void ClearAllNotifications() = 0;
};

}  // namespace app

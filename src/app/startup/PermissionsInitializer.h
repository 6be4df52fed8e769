#pragma once
// Asks for the notification permission when the system has not granted it yet, remembers the answer
// ("NotificationPermission": 1 allowed, 0 not) for the notification service, then asks for the
// tracking permission and goes on. A permission granted before start leaves the stored answer alone.
// The game can start without the answer: a request that has not been answered within
// kTimeOutSeconds is logged and passed over, nothing is stored, and the next start asks again.
#include "app/startup/Initializer.h"

namespace app {

class PermissionsInitializer : public Initializer {
public:
    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* kNotificationPermissionKey = "NotificationPermission";
    static constexpr double kTimeOutSeconds = 30.0;

    PermissionsInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : Initializer(nextInitializer, initializerManager, "PermissionsInitializer") {}

protected:
    void OnInit() override;
    void OnDeInit() override { DeInitNext(); }

private:
    void RequestTracking();
};

}  // namespace app

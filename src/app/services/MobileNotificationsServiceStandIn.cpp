/*
 * Ties the push adapter to the service's begin and end, and tallies notification requests; the
 * flag set in OnBegin gates scheduling but not clearing.
 */
#include "app/services/MobileNotificationsServiceStandIn.h"

#include "engine/core/Console.h"
#include "engine/platform/Preferences.h"

namespace app {

void MobileNotificationsServiceStandIn::OnBegin() {
    _pushAdapter.Initialize();
    _isInitialized = true;
    // A missing key reads as 0, so the adapter is then initialized but not subscribed.
    if (engine::Preferences::GetInt(kNotificationPermissionKey, 0) == 1)
        _pushAdapter.Subscribe();
}

void MobileNotificationsServiceStandIn::OnEnd() {
    _pushAdapter.DeInitialize();
}

void MobileNotificationsServiceStandIn::ScheduleNotifications() {
    // A request before OnBegin is not counted.
    if (!_isInitialized)
        return;
    ++_scheduleRequests;
    engine::Console::Debug("MobileNotificationsService: ScheduleNotifications");
}

void MobileNotificationsServiceStandIn::ClearAllNotifications() {
    ++_clearRequests;
    engine::Console::Debug("MobileNotificationsService: ClearAllNotifications");
}

}  // namespace app

#pragma once
// Stands in for the notification service until the local notifications exist: beginning it starts
// the push notifications (with the player's consent when the notification permission was given),
// ending it stops them. Scheduling and clearing only count the requests; they schedule nothing yet.
#include <memory>
#include <string>

#include "app/services/PushNotificationsAdapter.h"
#include "framework/core/ZService.h"

namespace app {

class MobileNotificationsServiceStandIn : public framework::ZService {
public:
    static constexpr const char* kNotificationPermissionKey = "NotificationPermission";

    MobileNotificationsServiceStandIn(engine::IPushNotifications* push, std::string pushAppId)
        : _pushAdapter(push, std::move(pushAppId)) {}

    // Only once begun (the request of a focus loss before that is ignored).
    void ScheduleNotifications();
    void ClearAllNotifications();

    bool IsInitialized() const { return _isInitialized; }
    int ScheduleRequests() const { return _scheduleRequests; }
    int ClearRequests() const { return _clearRequests; }

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override;

private:
    PushNotificationsAdapter _pushAdapter;
    bool _isInitialized = false;
    int _scheduleRequests = 0;
    int _clearRequests = 0;
};

}  // namespace app

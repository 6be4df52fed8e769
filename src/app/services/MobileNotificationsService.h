#pragma once
// Reminds the player while away: the local notifications of the game (scheduled afresh each time the
// game loses focus, all cancelled when it comes back) and the push notifications of the push SDK.
// Its own start-up step begins it; nothing is scheduled unless the player gave the notification
// permission.
#include <memory>
#include <optional>
#include <string>

#include "app/notifications/LocalNotificationSources.h"
#include "app/notifications/LocalNotificationsAdapter.h"
#include "app/services/PushNotificationsAdapter.h"
#include "framework/core/ZService.h"

namespace app {

class MobileNotificationsService : public framework::ZService {
public:
    static constexpr const char* kNotificationPermissionKey = "NotificationPermission";

    // No device: nothing reaches the device. No sources: those of the data layer.
    MobileNotificationsService(engine::IPushNotifications* push, std::string pushAppId,
                               engine::ILocalNotifications* device = nullptr,
                               std::optional<LocalNotificationSources> sources = {});
    ~MobileNotificationsService() override;

    void InitializeAdapters();
    // The player gave the notification permission (stored as 1).
    bool AllowSubscribeAdapters() const;
    void Subscribe();
    void Unsubscribe();
    // Only once begun (a focus loss before that schedules nothing).
    void ScheduleNotifications();
    bool AllowScheduleNotifications() const { return _isInitialized; }
    void ClearAllNotifications();

    LocalNotificationsAdapter* LocalAdapter() const { return _localNotificationsAdapter.get(); }
    PushNotificationsAdapter* PushAdapter() const { return _pushNotificationsAdapter.get(); }

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override;

private:
    engine::ILocalNotifications* _device;
    engine::IPushNotifications* _push;
    std::string _pushAppId;
    LocalNotificationSources _sources;
    std::unique_ptr<LocalNotificationsAdapter> _localNotificationsAdapter;
    std::unique_ptr<PushNotificationsAdapter> _pushNotificationsAdapter;
    bool _isInitialized = false;
};

}  // namespace app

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
#include "app/notifications/PushNotificationsAdapter.h"
#include "services/platform/IMobileNotificationsService.h"

namespace engine {
struct PlatformServices;
}

namespace app {

struct ProductSettings;

class MobileNotificationsService : public IMobileNotificationsService {
public:
    static constexpr const char* kNotificationPermissionKey = "NotificationPermission";

    // No device: nothing reaches the device. No sources: those of the data layer.
    MobileNotificationsService(engine::IPushNotifications* push, std::string pushAppId,
                               engine::ILocalNotifications* device = nullptr,
                               std::optional<LocalNotificationSources> sources = {});
    ~MobileNotificationsService() override;

    // How the service container builds it: on the platform's push and device notifications (none
    // when there is no platform), with the product's push id.
    static std::unique_ptr<IMobileNotificationsService> Create(engine::PlatformServices* platform,
                                                               const ProductSettings& settings);

    void InitializeAdapters();
    // The player gave the notification permission (stored as 1).
    bool AllowSubscribeAdapters() const;
    void Subscribe();
    void Unsubscribe();
    // Only once begun (a focus loss before that schedules nothing).
    void ScheduleNotifications() override;
    bool AllowScheduleNotifications() const { return _isInitialized; }
    void ClearAllNotifications() override;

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

#pragma once
// The game's local notifications on the device: the two channels, one notification object per
// configured entry (at most one per Id), and scheduling them all afresh or cancelling them all.
#include <memory>
#include <vector>

#include "app/notifications/IMobileNotificationsAdapter.h"
#include "app/notifications/LocalNotificationSources.h"
#include "app/notifications/ZLocalNotification.h"
#include "engine/platform/LocalNotifications.h"

namespace app {

class LocalNotificationsAdapter : public IMobileNotificationsAdapter {
public:
    LocalNotificationsAdapter(engine::ILocalNotifications* device, LocalNotificationSources sources);
    ~LocalNotificationsAdapter() override;
    LocalNotificationsAdapter(const LocalNotificationsAdapter&) = delete;
    LocalNotificationsAdapter& operator=(const LocalNotificationsAdapter&) = delete;

    // Registers the channels "CloseSessionMin" and "CloseSessionDay".
    void Initialize() override;
    void DeInitialize() override {}
    // Makes a notification object for every configured entry, kind by kind.
    void Subscribe() override;
    // Cancels the notification of every configured entry; the objects stay.
    void Unsubscribe() override;

    // False (with a console line) for a missing entry or an Id already taken.
    bool AddNotification(std::unique_ptr<ZLocalNotification> notification,
                         std::shared_ptr<const MobileNotificationConfigData> configData);
    ZLocalNotification* GetNotification(int id) const;
    void Send(int id);
    void Clear(int id);
    void ClearAllNotifications();
    // Cancels everything, then lets every notification whose time lies ahead schedule itself.
    void ScheduleNotifications();
    // Stops every notification object listening to the device.
    void DisconnectAll();

    const std::vector<std::unique_ptr<ZLocalNotification>>& Notifications() const {
        return _notificationList;
    }

private:
    void RegisterAndroidNotificationChannel();
    template <class TNotification, class TEntry>
    void SubscribeKind(const std::vector<std::shared_ptr<const TEntry>>& entries);
    // Every configured entry, kind by kind.
    std::vector<std::shared_ptr<const MobileNotificationConfigData>> AllEntries() const;

    engine::ILocalNotifications* _device;
    LocalNotificationSources _sources;
    std::vector<std::unique_ptr<ZLocalNotification>> _notificationList;
};

}  // namespace app

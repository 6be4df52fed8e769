#pragma once
// One local notification the game may schedule while the player is away, made for one configured
// entry. Each kind works out its own fire time when the game loses focus; a time that is not ahead
// schedules nothing that time. The device knows the notification by the entry's Id.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/notifications/LocalNotificationSources.h"
#include "data/config/notification/MobileNotificationConfigData.h"
#include "engine/core/Signal.h"
#include "engine/platform/LocalNotifications.h"

namespace app {

// What every notification object works with: the device and the game state.
struct LocalNotificationContext {
    engine::ILocalNotifications* Device = nullptr;
    const LocalNotificationSources* Sources = nullptr;
};

class ZLocalNotification {
public:
    explicit ZLocalNotification(LocalNotificationContext context) : _context(context) {}
    virtual ~ZLocalNotification();
    ZLocalNotification(const ZLocalNotification&) = delete;
    ZLocalNotification& operator=(const ZLocalNotification&) = delete;

    void SetConfigData(std::shared_ptr<const MobileNotificationConfigData> configData) {
        _configData = std::move(configData);
    }
    const std::shared_ptr<const MobileNotificationConfigData>& ConfigData() const { return _configData; }
    int Id() const { return _configData ? _configData->Id() : 0; }
    bool IsSent() const { return _sent; }

    void Send();
    void Clear();
    // Stops listening for the device's received notifications (before the device goes away).
    void DisconnectReceived();

    // The kind's name, as it appears in the console lines.
    virtual const char* TypeName() const = 0;

    // The JSON object {"title": <intentData>} as compact text.
    static std::string BuildIntentData(const std::string& intentData);

protected:
    // Minutes from now to the fire time; the kind's rule.
    virtual double MinutesFromNow() const = 0;
    // The come-back reminder dresses its notification; the others leave it plain.
    virtual void Decorate(engine::LocalNotification&) const {}

    const LocalNotificationSources* Sources() const { return _context.Sources; }
    // Minutes from now to the expiry the source reports; zero with no source or no expiry.
    static double MinutesUntil(const std::function<std::optional<framework::UtcDateTime>()>& expiry);

private:
    void OnSendInit();
    void OnSend(const engine::LocalNotification& notification);
    void OnNotificationReceived(const engine::NotificationRecord& record);

    LocalNotificationContext _context;
    std::shared_ptr<const MobileNotificationConfigData> _configData;
    bool _sent = false;
    engine::Signal<const engine::NotificationRecord&>::Id _receivedConnection = 0;
};

}  // namespace app

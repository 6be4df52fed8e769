/*
 * Carries one notification from its configured entry to the device. Send asks the subclass for a
 * wait in minutes, turns it into a fire time, fills the notification, lets the subclass decorate
 * it, and then schedules or updates it according to the device's status for that Id. A sent mark
 * blocks repeated sends until Clear resets it. While sent, the object may also hold one connection
 * to the device's received signal, which must be released before the object goes away.
 */
#include "app/notifications/ZLocalNotification.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "framework/data/EnumCodec.h"

namespace app {

// The received handler captures this object, so the device must not keep it; the device has to be
// alive here.
ZLocalNotification::~ZLocalNotification() {
    DisconnectReceived();
}

std::string ZLocalNotification::BuildIntentData(const std::string& intentData) {
    // Written by the JSON writer: a quote or a backslash in the configured text stays inside the member.
    nlohmann::ordered_json j;
    j["title"] = intentData;
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void ZLocalNotification::Send() {
    engine::Console::Log(fmt::format("[{0}] - Send: (Id: {1})", TypeName(), Id()));
    // The mark is set at the end of OnSend. A send that stops early, for lack of an entry or of a
    // future fire time, leaves it unset and can be tried again.
    if (!_sent)
        OnSendInit();
}

double ZLocalNotification::MinutesUntil(
    const std::function<std::optional<framework::UtcDateTime>()>& expiry) {
    if (!expiry)
        return 0;
    const std::optional<framework::UtcDateTime> at = expiry();
    if (!at)
        return 0;
    // Keeps fractions: an expiry 90 seconds ahead gives 1.5. One already past gives a negative
    // number, which OnSendInit rejects just like the 0 for no expiry.
    return std::chrono::duration<double, std::ratio<60>>(*at - framework::UtcDateTime::UtcNow()).count();
}

void ZLocalNotification::OnSendInit() {
    if (!_configData)
        return;
    const double minutes = MinutesFromNow();
    const engine::SysMicros now = engine::Clock::LocalNow();
    // Truncates to whole microseconds: 1.5 minutes become 90,000,000. The wait is a difference, so
    // it can be added to local time even when it was measured in UTC.
    const engine::SysMicros fireTime = now + std::chrono::duration_cast<std::chrono::microseconds>(
                                                 std::chrono::duration<double, std::ratio<60>>(minutes));
    const double spanSeconds = std::chrono::duration<double>(fireTime - now).count();
    // Lets through only a fire time truly ahead; a wait of 0 or less ends here without touching
    // the device.
    if (!(spanSeconds > std::numeric_limits<double>::denorm_min()))
        return;

    engine::LocalNotification notification;
    notification.title = _configData->Title;
    notification.text = _configData->Text;
    notification.smallIcon = _configData->SmallIcon;
    notification.largeIcon = _configData->LargeIcon;
    notification.fireTime = fireTime;
    notification.intentData = BuildIntentData(_configData->IntentData);
    // Runs after the common fields are filled, so a subclass can override them.
    Decorate(notification);
    OnSend(notification);
}

void ZLocalNotification::OnSend(const engine::LocalNotification& notification) {
    const std::string channel = framework::EnumCodec::NameOrNumber(_configData->Category);
    // Stays so when there is no device, which gives the console line below a status to name.
    engine::NotificationStatus status = engine::NotificationStatus::Unavailable;
    if (engine::ILocalNotifications* device = _context.Device) {
        status = device->CheckStatus(Id());
        switch (status) {
            case engine::NotificationStatus::Unknown:
                device->ScheduleWithId(Id(), notification, channel);
                break;
            case engine::NotificationStatus::Scheduled:
                device->UpdateScheduled(Id(), notification, channel);
                break;
            // Withdraws the old notification, pending and displayed, and schedules nothing in this
            // call.
            case engine::NotificationStatus::Delivered:
                device->CancelScheduled(Id());
                device->CancelDisplayed(Id());
                break;
            case engine::NotificationStatus::Unavailable:
                break;
        }
    }
    engine::Console::Log(fmt::format("[{0}] - OnSend (Id: {1}) (NotificationStatus: {2})", TypeName(), Id(),
                                     engine::FileLocalNotifications::StatusName(status)));
    if (engine::ILocalNotifications* device = _context.Device) {
        // Releases the earlier connection before its number is overwritten; afterwards it could no
        // longer be disconnected.
        DisconnectReceived();
        _receivedConnection = device->notificationReceived.Connect(
            [this](const engine::NotificationRecord& record) { OnNotificationReceived(record); });
    }
    _sent = true;
}

// Listens once: the first record ends the connection, and the next OnSend makes a new one.
void ZLocalNotification::OnNotificationReceived(const engine::NotificationRecord& record) {
    DisconnectReceived();
    engine::Console::Log(
        fmt::format("[[{0}] - OnNotificationReceived (Id: {1}) (Title: {2}) (Body: {3}) (Channel: {4})",
                    TypeName(), record.id, record.content.title, record.content.text, record.channel));
}

void ZLocalNotification::DisconnectReceived() {
    if (_receivedConnection && _context.Device)
        _context.Device->notificationReceived.Disconnect(_receivedConnection);
    // Zero means not connected, so a repeated call has nothing to disconnect.
    _receivedConnection = 0;
}

void ZLocalNotification::Clear() {
    if (!_configData)
        return;
    engine::Console::Log(std::string("[") + TypeName() + "] - Clear: (Id: " + std::to_string(Id()) + ")");
    if (engine::ILocalNotifications* device = _context.Device) {
        device->CancelScheduled(Id());
        device->CancelDisplayed(Id());
        device->CancelAll();
    }
    // Allows the next Send. The received connection is left alone here; OnSend replaces it.
    _sent = false;
}

}  // namespace app

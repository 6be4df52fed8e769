/*
 * Computes the reminder's wait in minutes from its configured entry and sets its look.
 */
#include "app/notifications/WaitDuration_LocalNotification.h"

namespace app {

double WaitDuration_LocalNotification::MinutesFromNow() const {
    // An entry of another type gives 0, which OnSendInit treats as nothing to schedule.
    const auto* entry = dynamic_cast<const ConfigType*>(ConfigData().get());
    if (!entry)
        return 0;
    const double d = entry->TestMode ? entry->TestDuration : entry->Duration;
    switch (entry->Category) {
        case LocalNotificationCategoryType::CloseSessionMin:
            return d;
        case LocalNotificationCategoryType::CloseSessionDay:
            // Days to minutes: 2 days give 2880.
            return d * 24 * 60;
    }
    return 1;
}

void WaitDuration_LocalNotification::Decorate(engine::LocalNotification& notification) const {
    notification.color = "#00CEF4";
    notification.style = engine::NotificationStyle::BigText;
}

}  // namespace app

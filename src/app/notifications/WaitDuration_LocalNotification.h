#pragma once
// The notification of the come-back reminder: after the configured wait, in minutes or days by its channel.
#include "app/notifications/ZLocalNotification.h"

namespace app {

class WaitDuration_LocalNotification final : public ZLocalNotification {
public:
    using ZLocalNotification::ZLocalNotification;
    using ConfigType = WaitDurationMobileNotificationConfigData;
    const char* TypeName() const override { return "WaitDuration_LocalNotification"; }

protected:
    double MinutesFromNow() const override;
    void Decorate(engine::LocalNotification& notification) const override;
};

}  // namespace app

#pragma once
// The notification of the slot energy full again: the refills still missing, one refresh period each.
#include "app/notifications/ZLocalNotification.h"

namespace app {

class EnergyRefill_LocalNotification final : public ZLocalNotification {
public:
    using ZLocalNotification::ZLocalNotification;
    using ConfigType = EnergyRefillMobileNotificationConfigData;
    const char* TypeName() const override { return "EnergyRefill_LocalNotification"; }

protected:
    double MinutesFromNow() const override;
};

}  // namespace app

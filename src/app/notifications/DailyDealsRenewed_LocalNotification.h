#pragma once
// The notification of the store's daily deals renewed: when the current horse daily-deal group expires.
#include "app/notifications/ZLocalNotification.h"

namespace app {

class DailyDealsRenewed_LocalNotification final : public ZLocalNotification {
public:
    using ZLocalNotification::ZLocalNotification;
    using ConfigType = DailyDealsRenewedMobileNotificationConfigData;
    const char* TypeName() const override { return "DailyDealsRenewed_LocalNotification"; }

protected:
    double MinutesFromNow() const override;
};

}  // namespace app

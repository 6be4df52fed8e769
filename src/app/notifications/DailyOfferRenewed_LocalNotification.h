#pragma once
// The notification of the daily booster offer renewed: when the current booster offer group expires.
#include "app/notifications/ZLocalNotification.h"

namespace app {

class DailyOfferRenewed_LocalNotification final : public ZLocalNotification {
public:
    using ZLocalNotification::ZLocalNotification;
    using ConfigType = DailyOfferRenewedMobileNotificationConfigData;
    const char* TypeName() const override { return "DailyOfferRenewed_LocalNotification"; }

protected:
    double MinutesFromNow() const override;
};

}  // namespace app

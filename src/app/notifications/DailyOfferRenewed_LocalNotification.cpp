#include "app/notifications/DailyOfferRenewed_LocalNotification.h"

namespace app {

double DailyOfferRenewed_LocalNotification::MinutesFromNow() const {
    if (!Sources() || !Sources()->BoosterOfferExpiry)
        return 0;
    const std::optional<framework::UtcDateTime> expiry = Sources()->BoosterOfferExpiry();
    if (!expiry)
        return 0;
    return std::chrono::duration<double, std::ratio<60>>(*expiry - framework::UtcDateTime::UtcNow()).count();
}

}  // namespace app

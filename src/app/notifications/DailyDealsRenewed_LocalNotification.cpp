#include "app/notifications/DailyDealsRenewed_LocalNotification.h"

namespace app {

double DailyDealsRenewed_LocalNotification::MinutesFromNow() const {
    if (!Sources() || !Sources()->DailyDealExpiry)
        return 0;
    const std::optional<framework::UtcDateTime> expiry = Sources()->DailyDealExpiry();
    if (!expiry)
        return 0;
    return std::chrono::duration<double, std::ratio<60>>(*expiry - framework::UtcDateTime::UtcNow()).count();
}

}  // namespace app

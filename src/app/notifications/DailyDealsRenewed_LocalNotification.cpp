/*
 * Gives the minutes until the daily deals expire, or 0 without sources.
 */
#include "app/notifications/DailyDealsRenewed_LocalNotification.h"

namespace app {

double DailyDealsRenewed_LocalNotification::MinutesFromNow() const {
    return Sources() ? MinutesUntil(Sources()->DailyDealExpiry) : 0;
}

}  // namespace app

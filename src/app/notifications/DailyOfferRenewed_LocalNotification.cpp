/*
 * Gives the minutes until the booster offer expires, or 0 without sources.
 */
#include "app/notifications/DailyOfferRenewed_LocalNotification.h"

namespace app {

double DailyOfferRenewed_LocalNotification::MinutesFromNow() const {
    return Sources() ? MinutesUntil(Sources()->BoosterOfferExpiry) : 0;
}

}  // namespace app

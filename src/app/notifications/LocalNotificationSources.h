#pragma once
// What the local notifications read when they are set up and when they are scheduled: the configured
// entries of each kind, and the game state their fire times depend on (the slot energy, and when the
// store's daily deals and the daily booster offer renew). By default all of it comes from the data
// layer, which the energy, store and booster managers keep current; tests give their own.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/config/notification/MobileNotificationConfigData.h"
#include "framework/data/UtcDateTime.h"

namespace app {

struct SlotEnergyFigures {
    int Value = 0;
    int MaxValue = 0;
    // Seconds between two refills.
    int RefreshDuration = 0;
};

struct LocalNotificationSources {
    template <class T>
    using EntryList = std::vector<std::shared_ptr<const T>>;

    std::function<EntryList<WaitDurationMobileNotificationConfigData>()> WaitDurationEntries;
    std::function<EntryList<EnergyRefillMobileNotificationConfigData>()> EnergyRefillEntries;
    std::function<EntryList<DailyDealsRenewedMobileNotificationConfigData>()> DailyDealsEntries;
    std::function<EntryList<DailyOfferRenewedMobileNotificationConfigData>()> DailyOfferEntries;

    // None when there is no slot energy (or no configuration of it).
    std::function<std::optional<SlotEnergyFigures>()> SlotEnergy;
    // The expiry of the current horse daily-deal group; none while there is no group.
    std::function<std::optional<framework::UtcDateTime>()> DailyDealExpiry;
    // The expiry of the current booster offer group; none while there is no group.
    std::function<std::optional<framework::UtcDateTime>()> BoosterOfferExpiry;

    // Everything read from the configuration and player-data containers.
    static LocalNotificationSources FromDataLayer();
};

}  // namespace app

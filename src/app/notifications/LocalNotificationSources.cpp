/*
 * Builds the default set of callbacks through which the local notifications read their configured
 * entries and the game state behind their fire times. The callbacks capture nothing: a call looks
 * up the container singletons afresh, so it gives what the data layer holds at that moment and not
 * what it held when the struct was built. A repository or record that is not there turns into an
 * empty list or an empty optional.
 */
#include "app/notifications/LocalNotificationSources.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/economy/EnergyConfigDataRepository.h"
#include "data/config/notification/MobileNotificationConfigDataRepository.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/economy/EnergyDataRepository.h"
#include "data/save/store/StoreDataRepository.h"

namespace app {

namespace {
// May be null, so the four list callbacks test it and give an empty list instead.
const MobileNotificationConfigDataRepository* Config() {
    return ConfigRepositoryContainer::Instance().MobileNotificationConfig();
}
}  // namespace

LocalNotificationSources LocalNotificationSources::FromDataLayer() {
    LocalNotificationSources s;
    s.WaitDurationEntries = [] {
        const auto* c = Config();
        return c ? c->GetWaitDurationMobileNotificationConfigDataList()
                 : EntryList<WaitDurationMobileNotificationConfigData>{};
    };
    s.EnergyRefillEntries = [] {
        const auto* c = Config();
        return c ? c->GetEnergyRefillMobileNotificationConfigDataList()
                 : EntryList<EnergyRefillMobileNotificationConfigData>{};
    };
    s.DailyDealsEntries = [] {
        const auto* c = Config();
        return c ? c->GetDailyDealsRenewedMobileNotificationConfigDataList()
                 : EntryList<DailyDealsRenewedMobileNotificationConfigData>{};
    };
    s.DailyOfferEntries = [] {
        const auto* c = Config();
        return c ? c->GetDailyOfferRenewedMobileNotificationConfigDataList()
                 : EntryList<DailyOfferRenewedMobileNotificationConfigData>{};
    };
    s.SlotEnergy = []() -> std::optional<SlotEnergyFigures> {
        const EnergyConfigDataRepository* configs = ConfigRepositoryContainer::Instance().EnergyConfig();
        const EnergyDataRepository* energies = RepositoryContainer::Instance().Energy();
        // The figures need the saved energy and its configuration together; a missing half gives
        // none rather than a partly filled struct.
        if (!configs || !energies)
            return std::nullopt;
        auto config = configs->GetEnergyConfigData(EnergyType::Slot);
        auto energy = energies->GetEnergyData(EnergyType::Slot);
        if (!config || !energy)
            return std::nullopt;
        // Filled by position from int fields: the value comes from the save, the maximum and the
        // duration from the configuration. Reordering the struct's fields would swap them without
        // a compile error.
        return SlotEnergyFigures{energy->Value, config->MaxValue, config->RefreshConfig.Duration};
    };
    s.DailyDealExpiry = []() -> std::optional<framework::UtcDateTime> {
        const StoreDataRepository* store = RepositoryContainer::Instance().Store();
        // Null here stands for a missing repository as well as a missing group, so the one test
        // below covers both.
        auto group = store ? store->GetStoreDailyDealGroupData() : nullptr;
        if (!group)
            return std::nullopt;
        return group->ExpirationDate;
    };
    s.BoosterOfferExpiry = []() -> std::optional<framework::UtcDateTime> {
        const StoreDataRepository* store = RepositoryContainer::Instance().Store();
        auto group = store ? store->GetStoreBoosterOfferGroupData() : nullptr;
        if (!group)
            return std::nullopt;
        return group->ExpirationDate;
    };
    return s;
}

}  // namespace app

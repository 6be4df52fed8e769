/*
 * Stores the notification collection as JSON and hands out its entries by kind. Reading sends each
 * list element through the shared converter, which creates the concrete type; the getters then
 * filter the one stored list by that type. The read must run under settings that list
 * MobileNotificationConfigData: without them every entry becomes a plain base record and the
 * getters return empty lists, with no error.
 */
#include "data/config/notification/MobileNotificationConfigDataRepository.h"

#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

using framework::Json;

void to_json(Json& j, const MobileNotificationConfigDataRepositoryDataCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    Json list = Json::array();
    for (const auto& entry : c.MobileNotificationConfigDataList) {
        // A null pointer is written as null and keeps its place in the list, but ReadList refuses
        // null entries, so only a list without them can be read back.
        Json e = nullptr;
        if (entry)
            to_json(e, *entry);
        list.push_back(std::move(e));
    }
    j["MobileNotificationConfigDataList"] = std::move(list);
}

void from_json(const Json& j, MobileNotificationConfigDataRepositoryDataCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    // The result is not needed: an absent or null list leaves the member as it was. A bad third
    // entry fails the read with "[2]: " in the message and also leaves the member unchanged.
    JsonSubtypeHelper::MobileNotificationsConverter().ReadList(j, "MobileNotificationConfigDataList",
                                                               c.MobileNotificationConfigDataList);
}

// The cast gives null for other kinds, plain base records and null entries, which are skipped:
// from wait, energy, wait, the wait getter returns the first and third. The pointers share
// ownership with the collection, so they stay valid if its list is later replaced.
template <class T>
std::vector<std::shared_ptr<const T>> MobileNotificationConfigDataRepository::EntriesOf() const {
    std::vector<std::shared_ptr<const T>> out;
    for (const auto& entry : DataCollection()->MobileNotificationConfigDataList)
        if (auto typed = std::dynamic_pointer_cast<const T>(entry))
            out.push_back(std::move(typed));
    return out;
}

std::vector<std::shared_ptr<const WaitDurationMobileNotificationConfigData>>
MobileNotificationConfigDataRepository::GetWaitDurationMobileNotificationConfigDataList() const {
    return EntriesOf<WaitDurationMobileNotificationConfigData>();
}

std::vector<std::shared_ptr<const EnergyRefillMobileNotificationConfigData>>
MobileNotificationConfigDataRepository::GetEnergyRefillMobileNotificationConfigDataList() const {
    return EntriesOf<EnergyRefillMobileNotificationConfigData>();
}

std::vector<std::shared_ptr<const DailyDealsRenewedMobileNotificationConfigData>>
MobileNotificationConfigDataRepository::GetDailyDealsRenewedMobileNotificationConfigDataList() const {
    return EntriesOf<DailyDealsRenewedMobileNotificationConfigData>();
}

std::vector<std::shared_ptr<const DailyOfferRenewedMobileNotificationConfigData>>
MobileNotificationConfigDataRepository::GetDailyOfferRenewedMobileNotificationConfigDataList() const {
    return EntriesOf<DailyOfferRenewedMobileNotificationConfigData>();
}

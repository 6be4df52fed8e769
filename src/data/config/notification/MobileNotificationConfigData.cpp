/*
 * Writes and reads one local notification entry and registers the readers of its kinds. Writing
 * goes from to_json through the virtual ToJson, so a reference to the base still writes the
 * members of the concrete kind. Reading goes through the converter, which picks a ReadKind
 * instance by "Type"; that instance builds the record, fills the shared members with ReadBase and
 * then adds those of the wait kind.
 */
#include "data/config/notification/MobileNotificationConfigData.h"

#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

#include <type_traits>

using framework::Json;
using framework::ZJson;

void MobileNotificationConfigData::ToJson(Json& j) const {
    // Replaces whatever j held, so an override must call this before adding its own members.
    j = Json::object();
    j["Type"] = ZJson::ByName(Type);
    j["Category"] = ZJson::ByName(Category);
    j["NotificationId"] = ZJson::ByName(NotificationId);
    j["Title"] = Title;
    j["Text"] = Text;
    j["SmallIcon"] = SmallIcon;
    j["LargeIcon"] = LargeIcon;
    j["IntentData"] = IntentData;
}

void MobileNotificationConfigData::ReadBase(const Json& j) {
    ZJson::RequireObject(j, "MobileNotificationConfigData");
    ZJson::Read(j, "Type", Type);
    ZJson::Read(j, "Category", Category);
    ZJson::Read(j, "NotificationId", NotificationId);
    ZJson::Read(j, "Title", Title);
    ZJson::Read(j, "Text", Text);
    ZJson::Read(j, "SmallIcon", SmallIcon);
    ZJson::Read(j, "LargeIcon", LargeIcon);
    ZJson::Read(j, "IntentData", IntentData);
}

void WaitDurationMobileNotificationConfigData::ToJson(Json& j) const {
    MobileNotificationConfigData::ToJson(j);
    j["Duration"] = Duration;
    j["TestDuration"] = TestDuration;
    j["TestMode"] = TestMode;
}

void to_json(Json& j, const MobileNotificationConfigData& notification) {
    notification.ToJson(j);
}

namespace {
template <class T>
std::shared_ptr<MobileNotificationConfigData> ReadKind(const Json& j) {
    auto record = std::make_shared<T>();
    record->ReadBase(j);
    // Decided at compile time: the other kinds have no Duration, TestDuration or TestMode, so an
    // ordinary if would not compile for them.
    if constexpr (std::is_same_v<T, WaitDurationMobileNotificationConfigData>) {
        ZJson::Read(j, "Duration", record->Duration);
        ZJson::Read(j, "TestDuration", record->TestDuration);
        ZJson::Read(j, "TestMode", record->TestMode);
    }
    return record;
}
}  // namespace

JsonSubtypeConverter<MobileNotificationConfigData, MobileNotificationType>&
JsonSubtypeHelper::MobileNotificationsConverter() {
    // The base reader turns an entry without "Type", or one read under settings that do not list
    // the family, into a plain base record. Its Type may still say WaitDuration, so tell kinds
    // apart by C++ type, not by that member.
    static JsonSubtypeConverter<MobileNotificationConfigData, MobileNotificationType> converter(
        "MobileNotificationConfigData", "Type", ReadKind<MobileNotificationConfigData>,
        {{MobileNotificationType::WaitDuration, ReadKind<WaitDurationMobileNotificationConfigData>},
         {MobileNotificationType::EnergyRefill, ReadKind<EnergyRefillMobileNotificationConfigData>},
         {MobileNotificationType::DailyDealsRenewed, ReadKind<DailyDealsRenewedMobileNotificationConfigData>},
         {MobileNotificationType::DailyOfferRenewed,
          ReadKind<DailyOfferRenewedMobileNotificationConfigData>}});
    return converter;
}

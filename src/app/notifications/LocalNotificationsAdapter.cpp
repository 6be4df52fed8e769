/*
 * Turns configured entries into notification objects and drives those objects as a group.
 * Subscribing reads the four entry lists and files one object per Id; sending, clearing and
 * scheduling then work on that list, with the objects themselves talking to the device. The
 * objects get pointers to the device and to this adapter's own copy of the sources, so they depend
 * on the adapter staying where it is. Channels are registered first, because the objects schedule
 * onto them by name.
 */
#include "app/notifications/LocalNotificationsAdapter.h"

#include <fmt/format.h>

#include "app/notifications/DailyDealsRenewed_LocalNotification.h"
#include "app/notifications/DailyOfferRenewed_LocalNotification.h"
#include "app/notifications/EnergyRefill_LocalNotification.h"
#include "app/notifications/WaitDuration_LocalNotification.h"
#include "engine/core/Console.h"
#include "framework/data/EnumCodec.h"

namespace app {

namespace {
constexpr const char* kTypeName = "LocalNotificationsAdapter";

// A source that was left unset counts as an empty list; calling an empty std::function would
// throw.
template <class T>
std::vector<std::shared_ptr<const T>> Read(
    const std::function<std::vector<std::shared_ptr<const T>>()>& list) {
    return list ? list() : std::vector<std::shared_ptr<const T>>{};
}
}  // namespace

LocalNotificationsAdapter::LocalNotificationsAdapter(engine::ILocalNotifications* device,
                                                     LocalNotificationSources sources)
    : _device(device), _sources(std::move(sources)) {}

LocalNotificationsAdapter::~LocalNotificationsAdapter() = default;

void LocalNotificationsAdapter::Initialize() {
    RegisterAndroidNotificationChannel();
    engine::Console::Log(fmt::format("[{0}] - Initialize: Local notifications initialized", kTypeName));
}

void LocalNotificationsAdapter::RegisterAndroidNotificationChannel() {
    if (!_device)
        return;
    for (LocalNotificationCategoryType category :
         {LocalNotificationCategoryType::CloseSessionMin, LocalNotificationCategoryType::CloseSessionDay}) {
        // ZLocalNotification::OnSend derives its channel from the category with the same
        // NameOrNumber call, so the first field here has to stay equal to that name or
        // notifications would go to a channel that was not registered.
        const std::string name = framework::EnumCodec::NameOrNumber(category);
        _device->RegisterChannel({name, name, name, 3});
    }
}

// Makes the object before its entry is checked: for a null entry or a taken Id, AddNotification
// refuses it and the unique_ptr destroys it on return.
template <class TNotification, class TEntry>
void LocalNotificationsAdapter::SubscribeKind(const std::vector<std::shared_ptr<const TEntry>>& entries) {
    engine::Console::Log(fmt::format("[{0}] - Subscribe: (Config Count: {1})", kTypeName, entries.size()));
    for (const auto& entry : entries)
        AddNotification(std::make_unique<TNotification>(LocalNotificationContext{_device, &_sources}), entry);
}

// The order of the kinds decides who wins a shared Id: if a wait entry and a daily-deals entry
// both have Id 5, the wait entry keeps it and the later one is refused.
void LocalNotificationsAdapter::Subscribe() {
    SubscribeKind<WaitDuration_LocalNotification>(Read(_sources.WaitDurationEntries));
    SubscribeKind<EnergyRefill_LocalNotification>(Read(_sources.EnergyRefillEntries));
    SubscribeKind<DailyDealsRenewed_LocalNotification>(Read(_sources.DailyDealsEntries));
    SubscribeKind<DailyOfferRenewed_LocalNotification>(Read(_sources.DailyOfferEntries));
}

std::vector<std::shared_ptr<const MobileNotificationConfigData>> LocalNotificationsAdapter::AllEntries()
    const {
    std::vector<std::shared_ptr<const MobileNotificationConfigData>> all;
    // The range insert converts the pointers to the base config type, sharing ownership with the
    // lists they came from.
    auto add = [&](const auto& list) { all.insert(all.end(), list.begin(), list.end()); };
    add(Read(_sources.WaitDurationEntries));
    add(Read(_sources.EnergyRefillEntries));
    add(Read(_sources.DailyDealsEntries));
    add(Read(_sources.DailyOfferEntries));
    return all;
}

// Goes by the configuration as it reads now, not by the objects held; an entry without an object
// only leaves a console line in Clear.
void LocalNotificationsAdapter::Unsubscribe() {
    for (const auto& entry : AllEntries())
        if (entry)
            Clear(entry->Id());
}

bool LocalNotificationsAdapter::AddNotification(
    std::unique_ptr<ZLocalNotification> notification,
    std::shared_ptr<const MobileNotificationConfigData> configData) {
    if (!configData || !notification) {
        engine::Console::Log(std::string("[") + kTypeName +
                             "] - AddNotification: Fail. Can't add. ConfigData is NULL");
        return false;
    }
    // This also makes a repeated Subscribe harmless for entries already held: their Ids are found
    // and the first objects stay.
    if (GetNotification(configData->Id())) {
        engine::Console::Log(fmt::format("[{0}] - AddNotification: Fail. Notification already added! ({1})",
                                         kTypeName, configData->Id()));
        return false;
    }
    // Moves the pointer away, so configData must not be read after this; it comes before the push
    // so that listed objects already have their entry.
    notification->SetConfigData(std::move(configData));
    _notificationList.push_back(std::move(notification));
    engine::Console::Log(
        fmt::format("[{0}] - AddNotification: Success (Count: {1})", kTypeName, _notificationList.size()));
    return true;
}

// The adapter keeps ownership. The pointer survives growth of the list, since the vector moves the
// unique_ptrs and not the objects.
ZLocalNotification* LocalNotificationsAdapter::GetNotification(int id) const {
    for (const auto& n : _notificationList)
        if (n->Id() == id)
            return n.get();
    return nullptr;
}

void LocalNotificationsAdapter::Send(int id) {
    if (ZLocalNotification* n = GetNotification(id)) {
        n->Send();
        return;
    }
    engine::Console::Log(fmt::format("[{0}] - Send: Fail. Notification is null! (Id: {1}) (Count: {2})",
                                     kTypeName, id, _notificationList.size()));
}

void LocalNotificationsAdapter::Clear(int id) {
    if (ZLocalNotification* n = GetNotification(id)) {
        n->Clear();
        return;
    }
    engine::Console::Log(fmt::format("[{0}]: Clear - Fail. Notification is null! (Id: {1}) (Count: {2})",
                                     kTypeName, id, _notificationList.size()));
}

void LocalNotificationsAdapter::ClearAllNotifications() {
    for (const auto& n : _notificationList)
        n->Clear();
}

// Two passes on purpose. Clear resets the mark that makes Send skip a notification already sent,
// and it also calls the device's CancelAll, so clearing B after sending A in one loop would cancel
// A as well.
void LocalNotificationsAdapter::ScheduleNotifications() {
    for (const auto& n : _notificationList)
        n->Clear();
    for (const auto& n : _notificationList)
        n->Send();
}

void LocalNotificationsAdapter::DisconnectAll() {
    for (const auto& n : _notificationList)
        n->DisconnectReceived();
}

}  // namespace app

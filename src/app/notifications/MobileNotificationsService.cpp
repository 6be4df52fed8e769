/*
 * Owns the local and the push adapter and carries the service's life cycle over to them. The build
 * step creates both, the begin step initializes them and subscribes them if permission is stored,
 * and the end step detaches their handlers. Calls that arrive before the build step find null
 * adapters and do nothing.
 */
#include "app/notifications/MobileNotificationsService.h"

#include "engine/platform/PlatformServices.h"
#include "engine/platform/Preferences.h"
#include "services/config/ProductSettings.h"

namespace app {

// Building the default sources only creates callbacks; no repository is read until an adapter
// calls them.
MobileNotificationsService::MobileNotificationsService(engine::IPushNotifications* push,
                                                       std::string pushAppId,
                                                       engine::ILocalNotifications* device,
                                                       std::optional<LocalNotificationSources> sources)
    : _device(device),
      _push(push),
      _pushAppId(std::move(pushAppId)),
      _sources(sources ? std::move(*sources) : LocalNotificationSources::FromDataLayer()) {}

MobileNotificationsService::~MobileNotificationsService() = default;

// Hands over raw pointers to objects the platform owns, so the platform has to outlive the
// service. No sources are passed, which selects those of the data layer.
std::unique_ptr<IMobileNotificationsService> MobileNotificationsService::Create(
    engine::PlatformServices* platform, const ProductSettings& settings) {
    return std::make_unique<MobileNotificationsService>(platform ? platform->push.get() : nullptr,
                                                        settings.PushAppId,
                                                        platform ? platform->notifications.get() : nullptr);
}

// The local adapter receives its own copy of the sources, so later changes to the member here
// would not reach it.
void MobileNotificationsService::OnBuild() {
    _localNotificationsAdapter = std::make_unique<LocalNotificationsAdapter>(_device, _sources);
    _pushNotificationsAdapter = std::make_unique<PushNotificationsAdapter>(_push, _pushAppId);
}

// Initialization does not wait for the permission. Without it no entries are subscribed, so the
// local list stays empty and scheduling has nothing to send.
void MobileNotificationsService::OnBegin() {
    InitializeAdapters();
    if (AllowSubscribeAdapters())
        Subscribe();
}

void MobileNotificationsService::InitializeAdapters() {
    if (_localNotificationsAdapter)
        _localNotificationsAdapter->Initialize();
    if (_pushNotificationsAdapter)
        _pushNotificationsAdapter->Initialize();
    _isInitialized = true;
}

// A key never stored reads as 0 and counts as no permission, as does any value other than 1.
bool MobileNotificationsService::AllowSubscribeAdapters() const {
    return engine::Preferences::GetInt(kNotificationPermissionKey, 0) == 1;
}

void MobileNotificationsService::Subscribe() {
    if (_localNotificationsAdapter)
        _localNotificationsAdapter->Subscribe();
    if (_pushNotificationsAdapter)
        _pushNotificationsAdapter->Subscribe();
}

void MobileNotificationsService::Unsubscribe() {
    if (_localNotificationsAdapter)
        _localNotificationsAdapter->Unsubscribe();
    if (_pushNotificationsAdapter)
        _pushNotificationsAdapter->Unsubscribe();
}

void MobileNotificationsService::ScheduleNotifications() {
    if (_isInitialized && _localNotificationsAdapter)
        _localNotificationsAdapter->ScheduleNotifications();
}

// Unlike scheduling, cancelling does not depend on the begin step having run.
void MobileNotificationsService::ClearAllNotifications() {
    if (_localNotificationsAdapter)
        _localNotificationsAdapter->ClearAllNotifications();
}

// Neither call cancels a scheduled notification, so reminders already on the device stay there.
void MobileNotificationsService::OnEnd() {
    if (_pushNotificationsAdapter)
        _pushNotificationsAdapter->DeInitialize();
    // The device outlives the services, but its received-notification handlers must not outlive them.
    if (_localNotificationsAdapter)
        _localNotificationsAdapter->DisconnectAll();
}

}  // namespace app

/*
 * Carries the game's services from waking to shutdown. Awake claims the single instance and calls
 * Init, which makes the plain services and builds them all. Launch then starts the resource
 * service, whose ready event leads to OnResourcesReady and so to the rest. Build, begin and end
 * all walk the list from BuildOrder, so the sequence is set in one spot. Awake must come before
 * Launch, because Launch reads the resource pointer that Init fills in.
 */
#include "services/ServiceContainer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "services/config/AppDataStore.h"

namespace app {

// From here on appConfig is not null, so the factories and Config() hand it out unchecked.
ServiceContainer::ServiceContainer(ServiceContainerSettings settings) : _settings(std::move(settings)) {
    if (!_settings.appConfig)
        _settings.appConfig = std::make_shared<const AppConfig>();
}

ServiceContainer::~ServiceContainer() = default;

// A second container destroys its own object and returns before Init, so it makes no services and
// the first stays in charge.
void ServiceContainer::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    Init();
}

// Only the container that holds the instance clears it; otherwise the end of a duplicate would
// unhook the live one.
void ServiceContainer::OnDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

void ServiceContainer::Init() {
    _platform = _settings.platform ? _settings.platform : engine::PlatformServices::Get();
    _resource = _settings.resource;
    _timer = _settings.timer;
    _audio = _settings.audio;

    // The order matters: attribution is given the social SDK and analytics the app back end as raw
    // pointers, so those two must exist by then.
    _eventBus = CreateEventBus();
    _gameServices = CreateGameServices();
    _sessionRecorder = CreateSessionRecorder();
    _appBackend = CreateAppBackend();
    _socialSdk = CreateSocialSdk();
    _attribution = CreateAttribution();
    _analytics = CreateAnalytics();
    _mobileNotifications = CreateMobileNotifications();
    _haptic = CreateHaptic();

    for (framework::IZService* service : BuildOrder())
        service->Build();

    if (_resource)
        _resource->ResourcesReadyEvent.Add(this, &ServiceContainer::OnResourcesReady);
}

// Leaves out null services, so the callers need no checks. With no scene services and no
// notification service, the default factories give a list of eight.
std::vector<framework::IZService*> ServiceContainer::BuildOrder() const {
    std::vector<framework::IZService*> order;
    for (framework::IZService* s : std::initializer_list<framework::IZService*>{
             _resource, _timer, _audio, _eventBus.get(), _gameServices.get(), _sessionRecorder.get(),
             _appBackend.get(), _socialSdk.get(), _attribution.get(), _analytics.get(),
             _mobileNotifications.get(), _haptic.get()})
        if (s)
            order.push_back(s);
    return order;
}

// The callback is stored first, because the ready event may come while Begin is still running.
// Without a resource service there is nothing to wait for, and the others begin at once.
void ServiceContainer::Launch(std::function<void()> onLaunchReady) {
    _onLaunchReady = std::move(onLaunchReady);
    if (_resource)
        _resource->Begin();
    else
        OnResourcesReady(nullptr, framework::ZEventArgs{});
}

void ServiceContainer::OnResourcesReady(framework::IZService*, const framework::ZEventArgs&) {
    // The notification service is begun by its own start-up step.
    for (framework::IZService* service : BuildOrder())
        if (service != _resource && service != _mobileNotifications.get())
            service->Begin();
    if (auto ready = std::move(_onLaunchReady))
        ready();
}

// The listener goes first, so a late ready event cannot begin services that have ended. The
// service objects themselves live on with the container.
void ServiceContainer::DeInit() {
    if (_resource)
        _resource->ResourcesReadyEvent.Remove(this, &ServiceContainer::OnResourcesReady);
    for (framework::IZService* service : BuildOrder())
        service->End();
}

std::unique_ptr<framework::EventBusService> ServiceContainer::CreateEventBus() {
    return std::make_unique<framework::EventBusService>();
}

std::unique_ptr<GameServicesService> ServiceContainer::CreateGameServices() {
    return std::make_unique<GameServicesService>(_platform ? _platform->gamingServices.get() : nullptr,
                                                 _settings.appConfig);
}

std::unique_ptr<SessionRecorderService> ServiceContainer::CreateSessionRecorder() {
    return std::make_unique<SessionRecorderService>(_platform ? _platform->sessionRecorder.get() : nullptr,
                                                    _settings.appConfig,
                                                    _settings.productSettings.SessionRecorderApiKey);
}

std::unique_ptr<AppBackendService> ServiceContainer::CreateAppBackend() {
    return std::make_unique<AppBackendService>(_platform ? _platform->backend.get() : nullptr);
}

std::unique_ptr<SocialSdkService> ServiceContainer::CreateSocialSdk() {
    return std::make_unique<SocialSdkService>(_platform ? _platform->social.get() : nullptr,
                                              AppDataStore::SocialAppId());
}

std::unique_ptr<AttributionService> ServiceContainer::CreateAttribution() {
    return std::make_unique<AttributionService>(
        _platform ? _platform->attribution.get() : nullptr, _settings.appConfig,
        _settings.productSettings.AttributionAppToken, _socialSdk.get());
}

std::unique_ptr<AnalyticsService> ServiceContainer::CreateAnalytics() {
    return std::make_unique<AnalyticsService>(_settings.appConfig, _appBackend.get(),
                                              _platform ? _platform->backend.get() : nullptr);
}

// Without a factory in the settings this is null; BuildOrder then skips it and
// MobileNotifications() returns null.
std::unique_ptr<IMobileNotificationsService> ServiceContainer::CreateMobileNotifications() {
    if (!_settings.mobileNotifications)
        return nullptr;
    return _settings.mobileNotifications(_platform, _settings.productSettings);
}

std::unique_ptr<HapticService> ServiceContainer::CreateHaptic() {
    return std::make_unique<HapticService>(_platform ? _platform->haptics.get() : nullptr);
}

}  // namespace app

#pragma once
// The one place where the game's platform services live, for the whole run. It creates and builds
// every service as soon as it wakes, begins the resource service when the infrastructure layer
// launches it, and begins the others once the resource service reports its asset groups ready (all but
// the notification service, which its own start-up step begins). Everyone reaches a service through
// Instance() and the service's property.
//
// The resource, timer and audio services are scene services given to the container (as the init
// scene builds it); the other nine are plain objects it makes and owns. Build, begin and end go in one
// order: resource, timer, audio, event bus, gaming services, session recording, app back end, social
// SDK, attribution, analytics, notifications, haptics.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "framework/core/EventBusService.h"
#include "services/ServiceTypes.h"
#include "services/TimerService.h"
#include "services/config/AppConfig.h"
#include "services/config/ProductSettings.h"
#include "services/platform/AnalyticsService.h"
#include "services/platform/AppBackendService.h"
#include "services/platform/AttributionService.h"
#include "services/platform/GameServicesService.h"
#include "services/platform/SessionRecorderService.h"
#include "services/platform/SocialSdkService.h"

namespace engine {
struct PlatformServices;
}

namespace app {

struct ServiceContainerSettings {
    std::shared_ptr<const AppConfig> appConfig;  // none: the configuration's defaults
    ProductSettings productSettings;
    // The scene services, on the container's object or elsewhere in the init scene.
    ResourceService* resource = nullptr;
    TimerService* timer = nullptr;
    AudioService* audio = nullptr;
    // The SDKs; none: those of engine::PlatformServices::Get() when the container wakes.
    engine::PlatformServices* platform = nullptr;
    // Builds the notification service from the SDKs and the settings; none: the container runs
    // without one.
    std::function<std::unique_ptr<IMobileNotificationsService>(engine::PlatformServices*,
                                                               const ProductSettings&)>
        mobileNotifications;
};

class ServiceContainer : public engine::Component {
public:
    explicit ServiceContainer(ServiceContainerSettings settings);
    ~ServiceContainer() override;

    static ServiceContainer* Instance() { return s_instance; }

    // Begins the resource service; onLaunchReady runs once the other services have begun.
    void Launch(std::function<void()> onLaunchReady);
    // Stops listening to the resource service and ends every service, in build order.
    void DeInit();

    ResourceService* Resource() const { return _resource; }
    TimerService* Timer() const { return _timer; }
    AudioService* Audio() const { return _audio; }
    framework::EventBusService* EventBus() const { return _eventBus.get(); }
    GameServicesService* GameServices() const { return _gameServices.get(); }
    SessionRecorderService* SessionRecorder() const { return _sessionRecorder.get(); }
    AppBackendService* AppBackend() const { return _appBackend.get(); }
    SocialSdkService* SocialSdk() const { return _socialSdk.get(); }
    AttributionService* Attribution() const { return _attribution.get(); }
    AnalyticsService* Analytics() const { return _analytics.get(); }
    IMobileNotificationsService* MobileNotifications() const { return _mobileNotifications.get(); }
    HapticService* Haptic() const { return _haptic.get(); }

    const std::shared_ptr<const AppConfig>& Config() const { return _settings.appConfig; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // How each plain service is made (in this order).
    virtual std::unique_ptr<framework::EventBusService> CreateEventBus();
    virtual std::unique_ptr<GameServicesService> CreateGameServices();
    virtual std::unique_ptr<SessionRecorderService> CreateSessionRecorder();
    virtual std::unique_ptr<AppBackendService> CreateAppBackend();
    virtual std::unique_ptr<SocialSdkService> CreateSocialSdk();
    virtual std::unique_ptr<AttributionService> CreateAttribution();
    virtual std::unique_ptr<AnalyticsService> CreateAnalytics();
    virtual std::unique_ptr<IMobileNotificationsService> CreateMobileNotifications();
    virtual std::unique_ptr<HapticService> CreateHaptic();

    const ServiceContainerSettings& Settings() const { return _settings; }
    engine::PlatformServices* Platform() const { return _platform; }

private:
    void Init();
    void OnResourcesReady(framework::IZService* sender, const framework::ZEventArgs& args);
    // Every service in build order (the scene services only when given).
    std::vector<framework::IZService*> BuildOrder() const;

    static inline ServiceContainer* s_instance = nullptr;
    ServiceContainerSettings _settings;
    engine::PlatformServices* _platform = nullptr;
    std::function<void()> _onLaunchReady;

    ResourceService* _resource = nullptr;
    TimerService* _timer = nullptr;
    AudioService* _audio = nullptr;
    std::unique_ptr<framework::EventBusService> _eventBus;
    std::unique_ptr<GameServicesService> _gameServices;
    std::unique_ptr<SessionRecorderService> _sessionRecorder;
    std::unique_ptr<AppBackendService> _appBackend;
    std::unique_ptr<SocialSdkService> _socialSdk;
    std::unique_ptr<AttributionService> _attribution;
    std::unique_ptr<AnalyticsService> _analytics;
    std::unique_ptr<IMobileNotificationsService> _mobileNotifications;
    std::unique_ptr<HapticService> _haptic;
};

}  // namespace app

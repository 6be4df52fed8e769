#pragma once
// What the application managers use of the platform services and of the presentation. The services live
// in the start-up layer above the managers, so the start-up hands them over before the manager container
// starts; tests hand over their own. A manager skips whatever was not handed over.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/AnalyticsBackend.h"
#include "framework/core/IZLayer.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

namespace framework {
class IEventBusService;
class ZTimerService;
class ZAudioService;
class IZResourceService;
}  // namespace framework

struct ManagerServices {
    // Sends an event with its parameters in order, or keeps it for later (the analytics back end).
    using AnalyticsSender =
        std::function<void(const std::string& eventName, std::vector<engine::AnalyticsParameter> eventParameters)>;
    // A plain notification of the presentation layer: the layer and empty arguments.
    using PresentationEvent = framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&>;

    framework::IEventBusService* EventBus = nullptr;
    framework::ZTimerService* Timer = nullptr;
    framework::ZAudioService* Audio = nullptr;
    framework::IZResourceService* Resource = nullptr;
    AnalyticsSender SendAnalyticsEvent;
    // Raised first thing in every scene change.
    PresentationEvent* PresentationStateChangeStartedEvent = nullptr;

    // The services in use: all absent until handed over, and again once their owner is gone.
    static const ManagerServices& Current();
    // The services stay in use while `owner` lives (the holder of the services); with no owner, until
    // replaced or cleared.
    static void Use(ManagerServices services, engine::LifetimeToken owner = {});
    static void Clear();
};

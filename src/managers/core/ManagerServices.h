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

// The scenes on either side of a finished scene change.
struct PresentationStateChangeCompletedEventArgs {
    std::string PreviousSceneName;
    std::string CurrentSceneName;
};

struct ManagerServices {
    // Sends an event with its parameters in order, or keeps it for later (the analytics back end).
    using AnalyticsSender = std::function<void(const std::string& eventName,
                                               std::vector<engine::AnalyticsParameter> eventParameters)>;
    // A plain notification of the presentation layer: the layer and empty arguments.
    using PresentationEvent = framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&>;

    framework::IEventBusService* EventBus = nullptr;
    framework::ZTimerService* Timer = nullptr;
    framework::ZAudioService* Audio = nullptr;
    framework::IZResourceService* Resource = nullptr;
    AnalyticsSender SendAnalyticsEvent;
    // Raised first thing in every scene change.
    PresentationEvent* PresentationStateChangeStartedEvent = nullptr;
    // Raised once the new scene is up and the transition has ended.
    framework::ZEvent<framework::IZLayer*, const PresentationStateChangeCompletedEventArgs&>*
        PresentationStateChangeCompletedEvent = nullptr;
    // Starts the change to that scene behind the transition curtain.
    std::function<void(const std::string& sceneName, bool isSplashTransitionRequested)>
        ChangePresentationState;
    // The name of the current scene ("02 - Lobby", "03 - Game" ...).
    std::function<std::string()> CurrentScene;

    // The services in use: all absent until handed over, and again once their owner is gone.
    static const ManagerServices& Current();
    // The services stay in use while `owner` lives (the holder of the services); with no owner, until
    // replaced or cleared.
    static void Use(ManagerServices services, engine::LifetimeToken owner = {});
    static void Clear();
};

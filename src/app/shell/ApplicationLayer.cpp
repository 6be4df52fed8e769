/*
 * Connects the application managers to the services below them and runs their life cycle. On start
 * it gathers service pointers and callbacks into one ManagerServices value, hands that over, then
 * initializes and launches the managers and reports the loading to analytics. Each direction ends
 * by raising its completion event, which lets whoever waits for this layer go on.
 */
#include "app/shell/ApplicationLayer.h"

#include "app/scenes/PresentationLayer.h"
#include "app/shell/LayerContainer.h"
#include "engine/core/Console.h"
#include "framework/services/ZAudioService.h"
#include "framework/services/ZResourceService.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "managers/tutorial/TutorialHelper.h"
#include "services/ServiceContainer.h"
#include "services/scenes/SceneController.h"

namespace app {
namespace {

// The managers sit below the start-up layer: they get the services they use handed over.
ManagerServices ManagerServicesOf(ServiceContainer* services) {
    // Without a service container the value goes back as constructed, with none of the callbacks
    // below set.
    ManagerServices out;
    if (!services)
        return out;
    out.EventBus = services->EventBus();
    out.Timer = services->Timer();
    // The cast gives null both for a missing service and for one of another type, so this field
    // and the next can be null.
    out.Audio = dynamic_cast<framework::ZAudioService*>(services->Audio());
    out.Resource = dynamic_cast<framework::IZResourceService*>(services->Resource());
    // Unlike the callbacks below, these are addresses inside the current presentation layer, good
    // only while it lives. They are taken afresh each time this layer starts and keep their
    // initial values when there is no presentation layer.
    if (LayerContainer* layers = LayerContainer::Instance(); layers && layers->Presentation()) {
        out.PresentationStateChangeStartedEvent =
            &layers->Presentation()->PresentationStateChangeStartedEvent;
        out.PresentationStateChangeCompletedEvent =
            &layers->Presentation()->ManagerPresentationStateChangeCompletedEvent;
    }
    // Looked up at every call: the layers and the scene controller are rebuilt by a reset.
    out.ChangePresentationState = [](const std::string& sceneName, bool isSplashTransitionRequested) {
        LayerContainer* layers = LayerContainer::Instance();
        if (layers && layers->Presentation())
            layers->Presentation()->ChangePresentationState(sceneName, isSplashTransitionRequested);
        else
            engine::Console::Error("ApplicationLayer: no presentation layer to change to " + sceneName);
    };
    out.CurrentScene = [] {
        // With no scene controller the answer is an empty name instead of an error, so callers can
        // ask at any time.
        SceneController* scenes = SceneController::Instance();
        return scenes ? scenes->CurrentScene() : std::string();
    };
    out.SendAnalyticsEvent = [](const std::string& eventName,
                                std::vector<engine::AnalyticsParameter> parameters) {
        // The container is fetched again instead of capturing the services argument, which a reset
        // would leave dangling. An event with no analytics service to take it is dropped without a
        // log line.
        ServiceContainer* current = ServiceContainer::Instance();
        if (current && current->Analytics())
            current->Analytics()->AnalyticsBackendModule().SendEventData(eventName, std::move(parameters));
    };
    return out;
}

}  // namespace

void ApplicationLayer::OnInit() {
    if (AppManagerContainer* managers = AppManagerContainer::Instance()) {
        ServiceContainer* services = ServiceContainer::Instance();
        // Has to come before Init and Launch, so the managers find their services when they start.
        // The container's lifetime token goes along with the pointers; without a container a
        // default token is passed.
        ManagerServices::Use(ManagerServicesOf(services),
                             services ? services->Lifetime() : engine::LifetimeToken{});
        managers->Init();
        managers->Launch();
        // Sent after Launch, because the analytics manager is itself one of the managers being
        // started.
        managers->Analytics()->SendCommonEvent(AnalyticEventData(AnalyticEventName::Loading_Complete));
        // A player who has finished the tutorial sends only the common event above.
        if (TutorialHelper::IsTutorialActive())
            managers->Analytics()->FTUEEvent(AnalyticEventData(AnalyticEventName::FTUE_Loading_Complete));
    } else {
        engine::Console::Error("ApplicationLayer: there is no manager container to start");
    }
    // Raised even when the manager container is missing, so the error is logged but those waiting
    // for the layer are not held up.
    framework::ZExtensions::Raise(LayerInitializationCompletedEvent, this, framework::ZEventArgs{});
}

void ApplicationLayer::OnDeInit() {
    // The managers have ended by the time the completion is raised below; with no container there
    // is nothing to end and the event still follows.
    if (AppManagerContainer* managers = AppManagerContainer::Instance())
        managers->DeInit();
    framework::ZExtensions::Raise(LayerDeInitializationCompletedEvent, this, framework::ZEventArgs{});
}

}  // namespace app

/*
 * Holds a readiness flag that Init, Launch and DeInit switch, and sends analytics events for its
 * callers. Both public event methods end in Send, which adds the shared parameters and passes the
 * event to the analytics backend. One persistent instance is claimed in Awake and given up in
 * OnDestroy.
 */
#include "app/shell/AppManagerContainerStandIn.h"

#include "app/Config.h"
#include "app/services/AnalyticsService.h"
#include "app/services/ServiceContainer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"

namespace app {

void AppManagerContainerStandIn::Awake() {
    // A second copy destroys itself and leaves s_instance on the first; the comparison in
    // OnDestroy then keeps the copy's end from clearing it.
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void AppManagerContainerStandIn::OnDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

void AppManagerContainerStandIn::Init() {
    _isAllManagersReady = false;
}

void AppManagerContainerStandIn::Launch() {
    _isAllManagersReady = true;
}

void AppManagerContainerStandIn::DeInit() {
    _isAllManagersReady = false;
}

void AppManagerContainerStandIn::SendCommonEvent(const std::string& eventName) {
    Send(eventName);
}

void AppManagerContainerStandIn::FTUEEvent(const std::string& eventName) {
    // The event name itself is the preferences key, so it must not collide with another
    // preference. The first call stores 1 and sends; a later call, even in another run, finds the
    // key and returns.
    if (engine::Preferences::HasKey(eventName))
        return;
    engine::Preferences::SetInt(eventName, 1);
    Send(eventName);
}

void AppManagerContainerStandIn::Send(const std::string& eventName) {
    // Looked up at each send, so no pointer to a service is kept across a reset. Without a
    // container or an analytics service the event is dropped silently.
    ServiceContainer* services = ServiceContainer::Instance();
    if (!services || !services->Analytics())
        return;
    std::vector<engine::AnalyticsParameter> parameters;
    parameters.push_back({"Player_Id", engine::Preferences::GetString(Config::PREF_PLAYERID, "")});
    parameters.push_back({"Session_Id", std::string()});
    services->Analytics()->AnalyticsBackendModule().SendEventData(eventName, std::move(parameters));
}

}  // namespace app

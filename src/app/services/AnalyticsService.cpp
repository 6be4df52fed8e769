/*
 * Sends the start-up analytics through a module created in OnBuild, which must run before the
 * other two methods because both use that module.
 */
#include "app/services/AnalyticsService.h"

#include "app/services/AnalyticEventName.h"
#include "engine/core/Console.h"

namespace app {

void AnalyticsService::OnBuild() {
    _module = std::make_unique<app::AnalyticsBackendModule>(_config, _backend, _sdk);
}

void AnalyticsService::InitializeAnalyticServices() {
    engine::Console::Log("Initialize Analytic Services");
    _module->SendEventData(AnalyticEventName::Splash_Screen_Shown, {});
    _module->FTUESplashScreenEvent();
    // Cached events go after the two splash events.
    _module->SendCachedEvents();
}

void AnalyticsService::SendCachedBackendEvents() {
    _module->SendCachedEvents();
}

}  // namespace app

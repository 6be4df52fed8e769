/*
 * Every call here goes to the module made in OnBuild, so the service must be built before either
 * sending method runs; until then the module pointer is null.
 */
#include "services/platform/AnalyticsService.h"

#include "engine/core/Console.h"
#include "services/platform/AnalyticEventName.h"

namespace app {

void AnalyticsService::OnBuild() {
    _module = std::make_unique<app::AnalyticsBackendModule>(_config, _backend, _sdk);
}

void AnalyticsService::InitializeAnalyticServices() {
    engine::Console::Log("Initialize Analytic Services");
    _module->SendEventData(AnalyticEventName::Splash_Screen_Shown, {});
    _module->FTUESplashScreenEvent();
    _module->SendCachedEvents();
}

void AnalyticsService::SendCachedBackendEvents() {
    _module->SendCachedEvents();
}

}  // namespace app

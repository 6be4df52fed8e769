#pragma once
// The game's analytics: one back-end module that sends or caches the events. Starting it sends the
// splash-screen event, the first-run splash-screen event and then whatever was cached before.
#include <memory>

#include "framework/core/ZService.h"
#include "services/platform/AnalyticsBackendModule.h"

namespace app {

class AnalyticsService : public framework::ZService {
public:
    AnalyticsService(std::shared_ptr<const AppConfig> config, const AppBackendService* backend,
                     engine::IAnalyticsBackend* sdk)
        : _config(std::move(config)), _backend(backend), _sdk(sdk) {}

    // Made when the service is built.
    app::AnalyticsBackendModule& AnalyticsBackendModule() { return *_module; }

    void InitializeAnalyticServices();
    void SendCachedBackendEvents();

protected:
    void OnBuild() override;
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    std::shared_ptr<const AppConfig> _config;
    const AppBackendService* _backend;
    engine::IAnalyticsBackend* _sdk;
    std::unique_ptr<app::AnalyticsBackendModule> _module;
};

}  // namespace app

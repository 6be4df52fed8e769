#pragma once
// Hands analytics events to the app back end's analytics. While the back end's dependencies are not
// available, events wait in a cache, oldest first, until the cache is replayed; with analytics switched
// off in the application configuration an event is neither sent nor kept.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsBackend.h"

class AnalyticEventData;

namespace app {

class AppBackendService;
class AppConfig;

struct AnalyticEventDataStorage {
    std::string EventName;
    std::vector<engine::AnalyticsParameter> EventParameters;
};

class AnalyticsBackendModule {
public:
    static constexpr const char* kFTUESplashScreenKey = "FTUE_Splash_Screen";

    AnalyticsBackendModule(std::shared_ptr<const AppConfig> config, const AppBackendService* backend,
                           engine::IAnalyticsBackend* sdk);

    void SendEventData(const std::string& eventName, std::vector<engine::AnalyticsParameter> eventParameters);
    // The first-run splash-screen event: at most once per installation, and only from application
    // versions whose digits (the dots taken out) read more than 112.
    void FTUESplashScreenEvent();
    // Sends every cached event, oldest first, and empties the cache.
    void SendCachedEvents();
    // Sends the record's event with no parameters (no once-only check).
    void FTUEEvent(const AnalyticEventData& data);

    const std::vector<AnalyticEventDataStorage>& CachedEvents() const { return _cachedEvents; }

private:
    bool Enabled() const;

    std::shared_ptr<const AppConfig> _config;
    const AppBackendService* _backend;
    engine::IAnalyticsBackend* _sdk;
    std::vector<AnalyticEventDataStorage> _cachedEvents;
};

}  // namespace app

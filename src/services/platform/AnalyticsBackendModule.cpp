/*
 * Sends analytics events to the SDK, or holds them in memory while the back end's dependencies are
 * not available. SendEventData makes that choice for every event. SendCachedEvents passes the held
 * events through it again in their original order, so they are judged by the state at that moment.
 */
#include "services/platform/AnalyticsBackendModule.h"

#include <charconv>

#include "engine/core/Console.h"
#include "engine/platform/Preferences.h"
#include "services/config/AppConfig.h"
#include "services/config/AppDataStore.h"
#include "services/platform/AnalyticEventData.h"
#include "services/platform/AppBackendService.h"

namespace app {
namespace {

// The version's digits as one number, the way the first-run rule has always read it: "1.1.3" is 113.
bool DotlessVersionNumber(const std::string& version, int& out) {
    std::string digits;
    for (char c : version)
        if (c != '.')
            digits += c;
    const char* first = digits.data();
    const char* last = first + digits.size();
    // std::from_chars accepts a leading minus but not a plus, so a plus is stepped over here.
    if (first != last && *first == '+')
        ++first;
    auto [end, ec] = std::from_chars(first, last, out);
    // The whole text must be used up: "1.1.3b" stops at the b and fails, as do an empty version
    // and a number too large for int.
    return ec == std::errc() && end == last && first != last;
}

}  // namespace

AnalyticsBackendModule::AnalyticsBackendModule(std::shared_ptr<const AppConfig> config,
                                               const AppBackendService* backend,
                                               engine::IAnalyticsBackend* sdk)
    : _config(std::move(config)), _backend(backend), _sdk(sdk) {}

bool AnalyticsBackendModule::Enabled() const {
    return _config && _config->AnalyticsEnable;
}

void AnalyticsBackendModule::SendEventData(const std::string& eventName,
                                           std::vector<engine::AnalyticsParameter> eventParameters) {
    // With analytics off, or without a configuration, the event is dropped and not cached.
    if (!Enabled())
        return;
    if (_backend && _backend->DependencyStatus() == engine::DependencyStatus::Available && _sdk) {
        engine::Console::Log("AnalyticsBackendModule: SendEventData: " + eventName);
        _sdk->LogEvent(eventName, eventParameters);
        return;
    }
    engine::Console::Warning("AnalyticsBackendModule: the back end's dependencies are not available now; " +
                             eventName + " waits in the cache");
    _cachedEvents.push_back({eventName, std::move(eventParameters)});
}

void AnalyticsBackendModule::FTUESplashScreenEvent() {
    int version = 0;
    // 1.1.2 reads as 112 and stops here, while 1.1.3 reads as 113 and goes on.
    if (!DotlessVersionNumber(AppDataStore::AppVersion, version) || version <= 112)
        return;
    if (engine::Preferences::HasKey(kFTUESplashScreenKey))
        return;
    // Marked before sending, so an event that only reaches the cache is not queued a second time.
    engine::Preferences::SetInt(kFTUESplashScreenKey, 1);
    SendEventData(kFTUESplashScreenKey, {});
}

void AnalyticsBackendModule::SendCachedEvents() {
    // The cache is taken out first: an event that finds the back end unavailable again goes back into
    // the (now empty) cache instead of being lost with the old one.
    std::vector<AnalyticEventDataStorage> cached;
    cached.swap(_cachedEvents);
    // Walking the local vector also keeps the loop valid when SendEventData appends to the member
    // cache.
    for (auto& event : cached)
        SendEventData(event.EventName, std::move(event.EventParameters));
}

// Only the event's name is passed on, with no parameters.
void AnalyticsBackendModule::FTUEEvent(const AnalyticEventData& data) {
    SendEventData(data.EventName, {});
}

}  // namespace app

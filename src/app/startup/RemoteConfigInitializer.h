#pragma once
// Fetches the remote configuration (always from the server) with a time-out of two seconds and checks
// its "Version" against the application's. No answer in time, a fetch that broke off or a server that
// answered with an error puts up the no-internet popup, whose retry fetches again. A remote version
// newer than the application's puts up the force-update popup instead, and the start-up stops there.
//
// Only the latest fetch is answered: an answer of an earlier try that arrives late is dropped, and the
// step reports to the chain once, however the answers are ordered.
#include <cstdint>
#include <memory>
#include <string>

#include "app/startup/Initializer.h"
#include "framework/services/ZTimer.h"

namespace engine {
class IRemoteConfig;
}

namespace app {

class RemoteConfigInitializer : public Initializer {
public:
    static constexpr const char* kTimerId = "RemoteConfigInitializerTimer";
    static constexpr const char* kVersionKey = "Version";
    static constexpr float kTimeOutSeconds = 2.0f;

    RemoteConfigInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : Initializer(nextInitializer, initializerManager, "RemoteConfigInitializer") {}
    ~RemoteConfigInitializer() override;

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    void FetchRemoteConfigDataAsync();
    void OnTimerStop(framework::ZTimer* timer, float elapsed);
    void FetchRemoteConfigDataComplete(std::uint64_t fetch, bool completed);
    void CheckVersion(std::uint64_t fetch);
    void ShowNoInternetPopup();
    void UnsubscribeTimer();
    engine::IRemoteConfig* Remote() const;

    std::shared_ptr<framework::ZTimer> _timer;
    bool _hasExpired = false;
    // Counts the fetches; an answer carries the number of its fetch.
    std::uint64_t _fetch = 0;
};

}  // namespace app

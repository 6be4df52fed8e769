/*
 * Fetches the remote configuration under a time limit and decides from it whether this build may
 * go on. OnInit sets the default version, then each fetch gets a number and a running timer. A
 * timeout, an unfinished fetch or a failed one leads to the no-internet popup, whose retry starts
 * a new fetch. Otherwise the values are activated and the version is compared, and InitNext
 * follows only if the build is not too old. The fetch number and _hasExpired together sort out
 * answers that come late.
 */
#include "app/startup/RemoteConfigInitializer.h"

#include <fmt/format.h>

#include "app/scenes/InitSceneInitializer.h"
#include "app/shell/AppController.h"
#include "app/startup/AppVersionComparer.h"
#include "engine/core/Console.h"
#include "engine/platform/IsoTime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RemoteConfig.h"
#include "services/ServiceContainer.h"

namespace app {
namespace {

const char* FetchStatusName(engine::RemoteFetchStatus status) {
    switch (status) {
        case engine::RemoteFetchStatus::NoFetchYet:
            return "NoFetchYet";
        case engine::RemoteFetchStatus::Pending:
            return "Pending";
        case engine::RemoteFetchStatus::Success:
            return "Success";
        case engine::RemoteFetchStatus::Failure:
            return "Failure";
    }
    return "Unknown";
}

}  // namespace

RemoteConfigInitializer::~RemoteConfigInitializer() {
    // The timer may outlive this step in the timer service.
    UnsubscribeTimer();
}

// Looked up at each use instead of being kept, so every caller has to check for null.
engine::IRemoteConfig* RemoteConfigInitializer::Remote() const {
    engine::PlatformServices* platform = engine::PlatformServices::Get();
    return platform ? platform->remoteConfig.get() : nullptr;
}

void RemoteConfigInitializer::UnsubscribeTimer() {
    if (_timer)
        _timer->OnStop.Remove(this, &RemoteConfigInitializer::OnTimerStop);
}

void RemoteConfigInitializer::OnInit() {
    ServiceContainer* services = ServiceContainer::Instance();
    engine::IRemoteConfig* remote = Remote();
    if (!services || !services->Timer() || !remote) {
        engine::Console::Error(
            "RemoteConfigInitializer: no timer service or remote configuration to fetch with");
        return;
    }
    // A repeated start would otherwise leave the earlier subscription in place, and one timeout
    // could be handled twice.
    UnsubscribeTimer();
    _timer = services->Timer()->CreateTimer(kTimerId);
    _timer->OnStop.Add(this, &RemoteConfigInitializer::OnTimerStop);
    // The default is the build's own version, and the first fetch waits until it is set.
    remote->SetDefaults({{kVersionKey, AppController::AppVersion}}, [this, alive = Lifetime()] {
        if (!alive.expired())
            FetchRemoteConfigDataAsync();
    });
}

void RemoteConfigInitializer::FetchRemoteConfigDataAsync() {
    engine::IRemoteConfig* remote = Remote();
    if (!remote || !_timer)
        return;
    // Cleared for each try, or the timeout of the last one would make the new answer look late.
    _hasExpired = false;
    // If fetch 1 times out and the retry starts fetch 2, a late answer of 1 no longer matches
    // _fetch and is dropped.
    const std::uint64_t fetch = ++_fetch;
    engine::Console::Log("Fetching data...");
    _timer->StartTimer(kTimeOutSeconds, kTimeOutSeconds, false);
    remote->Fetch(0, [this, fetch, alive = Lifetime()](bool completed) {
        if (!alive.expired())
            FetchRemoteConfigDataComplete(fetch, completed);
    });
}

void RemoteConfigInitializer::OnTimerStop(framework::ZTimer*, float) {
    engine::Console::Log("OnTimerStop");
    // The timeout does not cancel the fetch, so the flag tells an answer still to come that the
    // popup is already up.
    _hasExpired = true;
    ShowNoInternetPopup();
}

void RemoteConfigInitializer::ShowNoInternetPopup() {
    InitSceneInitializer* init = InitSceneInitializer::Instance();
    if (!init) {
        engine::Console::Error("RemoteConfigInitializer: no popup can offer a retry");
        return;
    }
    init->ShowNoInternetPopup([this, alive = Lifetime()] {
        if (!alive.expired())
            FetchRemoteConfigDataAsync();
    });
}

void RemoteConfigInitializer::FetchRemoteConfigDataComplete(std::uint64_t fetch, bool completed) {
    if (fetch != _fetch) {
        engine::Console::Log("FetchRemoteConfigDataComplete: the answer of an earlier fetch is dropped");
        return;
    }
    if (_hasExpired) {
        // Too late: the popup is up already and its retry will fetch again.
        _hasExpired = false;
        return;
    }
    // Stopped before the answer is judged, so the limit cannot run out during activation and put
    // up the popup after all.
    if (_timer)
        _timer->StopTimer(false);
    engine::IRemoteConfig* remote = Remote();
    engine::Console::Log("FetchRemoteConfigDataComplete Callback");
    engine::Console::Log(
        fmt::format("FetchRemoteConfigDataComplete: FetchTask IsCompleted => {0}", completed));
    if (!completed) {
        engine::Console::Error("Retrieval hasn't finished.");
        ShowNoInternetPopup();
        return;
    }
    if (!remote || remote->lastFetchStatus() == engine::RemoteFetchStatus::Failure) {
        engine::Console::Error(fmt::format(
            "FetchRemoteConfigDataComplete was unsuccessful\n{0}: {1}", "LastFetchStatus",
            FetchStatusName(remote ? remote->lastFetchStatus() : engine::RemoteFetchStatus::Failure)));
        ShowNoInternetPopup();
        return;
    }
    engine::Console::Log("FetchRemoteConfigDataAsync - 3");
    // Activation answers later, so the fetch number goes along and CheckVersion can drop the
    // result if a retry has begun meanwhile.
    remote->Activate([this, fetch, alive = Lifetime()](bool) {
        if (!alive.expired())
            CheckVersion(fetch);
    });
}

void RemoteConfigInitializer::CheckVersion(std::uint64_t fetch) {
    if (fetch != _fetch)
        return;
    engine::IRemoteConfig* remote = Remote();
    if (!remote)
        return;
    engine::Console::Log(fmt::format("Remote data loaded and ready for use. Last fetch time {0}.",
                                     engine::IsoTime::Format(remote->lastFetchTime())));
    // Without a version among the remote values the build is compared with itself. With build
    // 1.2.0 and a remote 1.3.0, the update popup is shown.
    std::string remoteVersion = AppController::AppVersion;
    for (const auto& [key, value] : remote->AllValues())
        if (key == kVersionKey)
            remoteVersion = value;
    if (AppVersionComparer::IsOlder(AppController::AppVersion, remoteVersion)) {
        engine::Console::Log("RemoteConfigInitializer: version " + remoteVersion + " is required (this is " +
                             AppController::AppVersion + ")");
        if (InitSceneInitializer* init = InitSceneInitializer::Instance())
            init->ShowForceUpdatePopup();
        // InitNext is not called, so the start-up stays at this step while an update is required.
        return;
    }
    // Comes before InitNext, which may run many later steps before it returns; a timer stop in
    // that time must not bring up the popup.
    UnsubscribeTimer();
    InitNext();
}

void RemoteConfigInitializer::OnDeInit() {
    // A step torn down before it passed the version check still has its handler on the timer.
    UnsubscribeTimer();
    DeInitNext();
}

}  // namespace app

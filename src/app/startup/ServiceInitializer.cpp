/*
 * Runs one service start as a step of the start-up chain. OnInit checks that the events exist,
 * then Start listens, arms a time-out and starts the service. The answer arrives in OnSuccess or
 * OnFail, and a time-out ends in OnFail too. Success, or the failure of a service the game can do
 * without, passes control to the next step; any other failure offers a popup whose retry runs
 * Start again.
 */
#include "app/startup/ServiceInitializer.h"

#include "app/scenes/InitSceneInitializer.h"
#include "engine/core/Console.h"
#include "framework/services/ZTimer.h"
#include "services/ServiceContainer.h"

#include <string>

namespace app {

void ServiceInitializer::Subscribe() {
    // After a fail event the step is still subscribed, so a retry drops the old handlers first;
    // otherwise one answer would be handled twice.
    Unsubscribe();
    _subscribedSuccess = SuccessEvent();
    _subscribedFail = FailEvent();
    if (_subscribedSuccess)
        _successToken = _subscribedSuccess->Add(
            [this](framework::IZService*, const framework::ZEventArgs&) { OnSuccess(); }, Lifetime());
    if (_subscribedFail)
        _failToken = _subscribedFail->Add(
            [this](framework::IZService*, const framework::ZEventArgs&) { OnFail(); }, Lifetime());
}

void ServiceInitializer::Unsubscribe() {
    // Only from the events of the service the container still holds (one made after a reset has never
    // heard of this step).
    if (_subscribedSuccess && _subscribedSuccess == SuccessEvent())
        _subscribedSuccess->Remove(_successToken);
    if (_subscribedFail && _subscribedFail == FailEvent())
        _subscribedFail->Remove(_failToken);
    // Nulled so that a second call, such as OnDeInit after OnSuccess, removes nothing.
    _subscribedSuccess = _subscribedFail = nullptr;
    _successToken = _failToken = {};
}

ServiceInitializer::~ServiceInitializer() {
    // The timer lives on in the timer service.
    StopTimeOut();
}

void ServiceInitializer::OnInit() {
    // Without both events the wait could not end properly, so nothing is started and the chain
    // halts here.
    if (!SuccessEvent() || !FailEvent()) {
        engine::Console::Error(Name() + ": no service to start");
        return;
    }
    Start();
}

void ServiceInitializer::Start() {
    // Listening and timing come before the start: an answer given inside InitializeService would
    // otherwise go unheard, or leave a time-out armed after it.
    Subscribe();
    StartTimeOut();
    InitializeService();
}

void ServiceInitializer::StartTimeOut() {
    StopTimeOut();
    ServiceContainer* services = ServiceContainer::Instance();
    if (!services || !services->Timer()) {
        engine::Console::Warning(Name() + ": no timer service; the wait for the service is not bounded");
        return;
    }
    _timeOut = services->Timer()->CreateTimer(Name() + "TimeOut");
    _timeOutToken = _timeOut->OnStop.Add(
        [this](framework::ZTimer*, float) {
            StopTimeOut();
            OnTimeOut();
        },
        Lifetime());
    _timeOut->StartTimer(kTimeOutSeconds, kTimeOutSeconds, false);
}

void ServiceInitializer::StopTimeOut() {
    if (!_timeOut)
        return;
    // Emptying the member first makes a nested call return at once. The handler is removed before
    // the stop, so the stop itself cannot pass for a time-out.
    auto timer = std::move(_timeOut);
    timer->OnStop.Remove(_timeOutToken);
    _timeOutToken = {};
    timer->StopTimer(false);
}

void ServiceInitializer::OnSuccess() {
    StopTimeOut();
    // Listening ends before the chain moves on, so a repeated success event cannot start the next
    // step twice.
    Unsubscribe();
    InitNext();
}

void ServiceInitializer::OnTimeOut() {
    engine::Console::Warning(Name() + ": the service did not answer within " +
                             std::to_string(static_cast<int>(kTimeOutSeconds)) + " s" +
                             (FailureNeedsRetry() ? "" : "; the game starts without it"));
    // A late answer to the start given up on is not taken: a retry starts the service again.
    Unsubscribe();
    OnFail();
}

void ServiceInitializer::OnFail() {
    StopTimeOut();
    if (!FailureNeedsRetry()) {
        Unsubscribe();
        InitNext();
        return;
    }
    InitSceneInitializer* init = InitSceneInitializer::Instance();
    if (!init) {
        engine::Console::Error(Name() + ": the service failed to start and no popup can offer a retry");
        return;
    }
    init->ShowNoInternetPopup([this, alive = Lifetime()] {
        if (!alive.expired())
            Start();
    });
}

void ServiceInitializer::OnDeInit() {
    StopTimeOut();
    Unsubscribe();
    DeInitNext();
}

}  // namespace app

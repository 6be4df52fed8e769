#include "app/startup/ServiceInitializer.h"

#include "app/scenes/InitSceneInitializer.h"
#include "engine/core/Console.h"

namespace app {

void ServiceInitializer::Subscribe() {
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
    _subscribedSuccess = _subscribedFail = nullptr;
    _successToken = _failToken = {};
}

void ServiceInitializer::OnInit() {
    if (!SuccessEvent() || !FailEvent()) {
        engine::Console::Error(Name() + ": no service to start");
        return;
    }
    Subscribe();
    InitializeService();
}

void ServiceInitializer::OnSuccess() {
    Unsubscribe();
    InitNext();
}

void ServiceInitializer::OnFail() {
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
            InitializeService();
    });
}

void ServiceInitializer::OnDeInit() {
    Unsubscribe();
    DeInitNext();
}

}  // namespace app

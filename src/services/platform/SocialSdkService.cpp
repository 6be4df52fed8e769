/*
 * Brings the social SDK up, tells it the app is active and reports the outcome as an event. A null
 * SDK and a finished start both lead to OnSocialSdkInitializeRequestCompleted, while an SDK that
 * is already up is answered inside the call, so listeners must subscribe before initialising.
 */
#include "services/platform/SocialSdkService.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace app {

void SocialSdkService::InitializeSocialSdkServices() {
    engine::Console::Log("SocialSdkService: InitializeSocialSdkServices");
    auto alive = _lifetime.Token();
    if (!_sdk) {
        engine::Application::PostToMainThread([this, alive] {
            if (!alive.expired())
                OnSocialSdkInitializeRequestCompleted();
        });
        return;
    }
    if (_sdk->isInitialized()) {
        _sdk->ActivateApp();
        RaiseServiceEvent(OnSocialSdkInitializeSuccessEvent, this);
        return;
    }
    _sdk->Initialize(
        [this, alive] {
            if (!alive.expired())
                OnSocialSdkInitializeRequestCompleted();
        },
        [this, alive](bool isGameShown) {
            if (!alive.expired())
                OnHideApp(isGameShown);
        });
}

void SocialSdkService::OnSocialSdkInitializeRequestCompleted() {
    // The completion callback carries no result, so the SDK itself is asked; a null SDK falls
    // through to the fail event.
    if (_sdk && _sdk->isInitialized()) {
        _sdk->ActivateApp();
        _isSocialSdkReady = true;
        RaiseServiceEvent(OnSocialSdkInitializeSuccessEvent, this);
        return;
    }
    engine::Console::Log("SocialSdkService: Failed to initialize the social SDK");
    _isSocialSdkReady = false;
    RaiseServiceEvent(OnSocialSdkInitializeFailEvent, this);
}

void SocialSdkService::OnHideApp(bool isGameShown) {
    // Showing the game again sets the scale to 1, whatever it was before.
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace app

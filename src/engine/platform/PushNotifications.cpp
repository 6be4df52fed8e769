/*
 * Stands in for a push service with local state alone. Initialize marks the service started and
 * hands its answer to _tasks, while the consent setters each store a flag and call Publish.
 * Publish works out anew whether the user is opted in and emits pushSubscriptionChanged only when
 * that result flips.
 */
#include "engine/platform/PushNotifications.h"

#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

namespace engine {

void LocalPushNotifications::SetLogLevel(PushLogLevel log, PushLogLevel alert) {
    _log = log;
    _alert = alert;
}

void LocalPushNotifications::Initialize(const std::string& appId, std::function<void()> onSuccess,
                                        std::function<void(const std::string&)> onFailure) {
    Console::Log("[Push] Initializing");
    const SimulatedFault fault = Simulation::FaultOf(simulated::Push);
    // A simulated hang calls neither callback and changes no state.
    if (fault == SimulatedFault::Hang)
        return;
    if (fault == SimulatedFault::Fail || appId.empty()) {
        // An empty app id takes precedence over a simulated failure: with both, the reason is "no
        // app id" and no warning is logged. onFailure still gets the reason on each call, even
        // when the log line is held back.
        std::string why = appId.empty() ? "no app id" : "the push service cannot be reached";
        if (!appId.empty()) {
            Console::Warning("[Push] Initialization failed: " + why);
        } else if (!_saidUnconfigured) {
            // The normal case on a desktop without product keys: worth one line a run, not a warning.
            _saidUnconfigured = true;
            Console::Log("[Push] Not configured (no app id): push notifications stay off");
        }
        _tasks.After(0, [why, onFailure = std::move(onFailure)] {
            if (onFailure)
                onFailure(why);
        });
        return;
    }
    _initialized = true;
    _subscription.id = "local-push-subscription";
    _tasks.After(0, [onSuccess = std::move(onSuccess)] {
        if (onSuccess)
            onSuccess();
    });
}

void LocalPushNotifications::SetupLiveActivities() {
    Console::Debug("[Push] Live activities set up");
}

void LocalPushNotifications::SetConsentRequired(bool required) {
    _consentRequired = required;
    Publish();
}

void LocalPushNotifications::SetConsentGiven(bool given) {
    _consentGiven = given;
    Publish();
}

void LocalPushNotifications::Publish() {
    // Subscribed when started and either consent is not needed or it was given.
    PushSubscriptionState now = _subscription;
    now.optedIn = _initialized && (!_consentRequired || _consentGiven);
    if (now.optedIn == _subscription.optedIn)
        return;
    PushSubscriptionState before = _subscription;
    // Stored before the signal goes out, so a handler that changes consent again compares against
    // the new state. The handlers get local copies, which such a nested call leaves untouched.
    _subscription = now;
    pushSubscriptionChanged.Emit(before, now);
}

void LocalPushNotifications::Display(const std::string& notificationId) {
    Console::Debug("[Push] Display " + notificationId);
}

}  // namespace engine

/*
 * Runs the back end's dependency check and, when it answers Available, switches analytics on and
 * announces the result. The SDK's answer and the one made up for a null SDK both end in
 * OnDependenciesChecked, which picks the event to raise. The callbacks capture a plain this
 * pointer, so each one tests a lifetime token before it touches the service.
 */
#include "services/platform/AppBackendService.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"

namespace app {

const char* DependencyStatusName(engine::DependencyStatus status) {
    switch (status) {
        case engine::DependencyStatus::Available:
            return "Available";
        case engine::DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case engine::DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case engine::DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached by a value that none of the cases names, so the log lines built from the result
    // still get a valid string.
    return "Unknown";
}

void AppBackendService::InitializeAppBackendServices() {
    engine::Console::Log(
        "AppBackendService: InitializeAppBackendServices: checking the back end's dependencies");
    if (!_sdk) {
        // No back end on this build: answer as the SDK would, later and on the main thread.
        engine::Application::PostToMainThread([this, alive = _lifetime.Token()] {
            if (!alive.expired())
                OnDependenciesChecked(engine::DependencyStatus::UnavailableMissing);
        });
        return;
    }
    _sdk->CheckAndFixDependencies([this, alive = _lifetime.Token()](engine::DependencyStatus status) {
        if (!alive.expired())
            OnDependenciesChecked(status);
    });
}

void AppBackendService::OnDependenciesChecked(engine::DependencyStatus status) {
    using framework::ZLogger;
    const char* channel = framework::LoggerFactory::SERVICE_LOG;
    // Stored before either event goes out, so a handler that asks for DependencyStatus reads the
    // answer of this check.
    _dependencyStatus = status;
    ZLogger::Log(std::string("AppBackendService: CheckAndFixDependencies: ") + DependencyStatusName(status),
                 channel);
    if (status != engine::DependencyStatus::Available) {
        ZLogger::Log(std::string("AppBackendService: Could not resolve all dependencies: ") +
                         DependencyStatusName(status),
                     channel, framework::LogLevel::Error);
        RaiseServiceEvent(OnAppBackendInitializeFailEvent, this);
        return;
    }
    // BackendApp returns the SDK from here on, so handlers of the success event below can already
    // use it.
    _backendApp = _sdk;
    _sdk->SetAnalyticsCollectionEnabled(true);
    _sdk->SetUserProperty(kSignUpMethodProperty, kSignUpMethod);
    // The id comes through a callback, so UserPseudoId may still be empty while the success event
    // is being handled.
    _sdk->GetAnalyticsInstanceId([this, alive = _lifetime.Token()](std::string id) {
        if (alive.expired())
            return;
        _userPseudoId = id;
        framework::ZLogger::Log("AppBackendService: UserPseudoId: " + id,
                                framework::LoggerFactory::SERVICE_LOG);
        if (_backendApp)
            _backendApp->SetUserId(id);
    });
    RaiseServiceEvent(OnAppBackendInitializeSuccessEvent, this);
    _isAppBackendReady = true;
}

}  // namespace app

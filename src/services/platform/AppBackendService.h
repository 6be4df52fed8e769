#pragma once
// The app back end: the dependency check that every back-end feature needs, then the back end's
// analytics (collection on, the sign-up-method user property, the analytics instance id as user id).
// Its initialisation answers with exactly one of its two events, later, on the main thread; it may run
// again on a retry.
#include <string>

#include "engine/platform/AnalyticsBackend.h"
#include "framework/core/ZService.h"
#include "services/ServiceEvent.h"

namespace app {

class AppBackendService : public framework::ZService {
public:
    // The value written into the sign-up-method user property: the platform's store, a desktop here.
    static constexpr const char* kSignUpMethodProperty = "sign_up_method";
    static constexpr const char* kSignUpMethod = "Linux desktop";

    // sdk may be null: the back end is then never available.
    explicit AppBackendService(engine::IAnalyticsBackend* sdk) : _sdk(sdk) {}

    ServiceEvent OnAppBackendInitializeSuccessEvent;
    ServiceEvent OnAppBackendInitializeFailEvent;

    void InitializeAppBackendServices();

    // The SDK once its dependencies were found available, else null.
    engine::IAnalyticsBackend* BackendApp() const { return _backendApp; }
    // Set after the success event has been raised (its handlers still read false).
    bool IsAppBackendReady() const { return _isAppBackendReady; }
    const std::string& UserPseudoId() const { return _userPseudoId; }
    // Unavailable until a check answered available.
    engine::DependencyStatus DependencyStatus() const { return _dependencyStatus; }

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    void OnDependenciesChecked(engine::DependencyStatus status);

    engine::IAnalyticsBackend* _sdk;
    engine::IAnalyticsBackend* _backendApp = nullptr;
    bool _isAppBackendReady = false;
    std::string _userPseudoId;
    engine::DependencyStatus _dependencyStatus = engine::DependencyStatus::UnavailableOther;
    ServiceLifetime _lifetime;
};

const char* DependencyStatusName(engine::DependencyStatus status);

}  // namespace app

#pragma once
// A step that starts one SDK service and waits for its success or fail event. On success it goes on;
// on failure it puts up the no-internet popup, whose retry starts the service again (the step keeps
// listening, so the next answer is handled the same way). A step whose service may fail without harm
// goes on either way.
#include "app/startup/Initializer.h"
#include "services/ServiceEvent.h"

namespace app {

class ServiceInitializer : public Initializer {
public:
    using Initializer::Initializer;

protected:
    // The service's two events, or null when there is no service to start.
    virtual ServiceEvent* SuccessEvent() const = 0;
    virtual ServiceEvent* FailEvent() const = 0;
    virtual void InitializeService() = 0;
    // False for a service whose failure the game can do without.
    virtual bool FailureNeedsRetry() const { return true; }

    void OnInit() override;
    void OnDeInit() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnSuccess();
    void OnFail();

    // What this step listens to; its handlers are skipped once the step is gone.
    ServiceEvent* _subscribedSuccess = nullptr;
    ServiceEvent* _subscribedFail = nullptr;
    framework::ZEventToken _successToken, _failToken;
};

}  // namespace app

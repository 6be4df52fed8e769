#pragma once
// A step that starts one SDK service and waits for its success or fail event. On success it goes on;
// on failure it puts up the no-internet popup, whose retry starts the service again (the step keeps
// listening, so the next answer is handled the same way). A step whose service may fail without harm
// goes on either way.
//
// The wait is bounded: a service that has not answered within kTimeOutSeconds counts as failed, so a
// service that never answers cannot hold the start-up for ever. Until a retry, the step no longer
// listens to the service it gave up on.
#include <memory>

#include "app/startup/Initializer.h"
#include "services/ServiceEvent.h"

namespace framework {
class ZTimer;
}

namespace app {

class ServiceInitializer : public Initializer {
public:
    static constexpr float kTimeOutSeconds = 10.0f;

    using Initializer::Initializer;
    ~ServiceInitializer() override;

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
    void OnTimeOut();
    // Starts the service with the time-out running.
    void Start();
    void StartTimeOut();
    void StopTimeOut();

    // What this step listens to; its handlers are skipped once the step is gone.
    ServiceEvent* _subscribedSuccess = nullptr;
    ServiceEvent* _subscribedFail = nullptr;
    framework::ZEventToken _successToken, _failToken;
    std::shared_ptr<framework::ZTimer> _timeOut;
    framework::ZEventToken _timeOutToken;
};

}  // namespace app

#pragma once
// Starts session recording. It fails whenever recording is switched off, so the start-up goes on after either
// answer.
#include "app/startup/ServiceInitializer.h"

namespace app {

class SessionRecorderInitializer : public ServiceInitializer {
public:
    SessionRecorderInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : ServiceInitializer(nextInitializer, initializerManager, "SessionRecorderInitializer") {}

protected:
    ServiceEvent* SuccessEvent() const override;
    ServiceEvent* FailEvent() const override;
    void InitializeService() override;
    bool FailureNeedsRetry() const override { return false; }
};

}  // namespace app

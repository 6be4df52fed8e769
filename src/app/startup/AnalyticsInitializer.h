#pragma once
// Starts analytics (the splash-screen events and the replay of what was cached) and goes on at once.
// Its report ends the pre-init phase.
#include "app/startup/Initializer.h"

namespace app {

class AnalyticsInitializer : public Initializer {
public:
    AnalyticsInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : Initializer(nextInitializer, initializerManager, "AnalyticsInitializer") {}

protected:
    void OnInit() override;
    void OnDeInit() override { DeInitNext(); }
};

}  // namespace app

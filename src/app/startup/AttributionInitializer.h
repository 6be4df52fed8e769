#pragma once
// Starts attribution and goes on at once: nothing waits for it.
#include "app/startup/Initializer.h"

namespace app {

class AttributionInitializer : public Initializer {
public:
    AttributionInitializer(IInitializer* nextInitializer, IInitializerManager* initializerManager)
        : Initializer(nextInitializer, initializerManager, "AttributionInitializer") {}

protected:
    void OnInit() override;
    void OnDeInit() override { DeInitNext(); }
};

}  // namespace app

/*
 * Starts the analytics service if there is one, and calls InitNext either way, without checking a
 * result.
 */
#include "app/startup/AnalyticsInitializer.h"

#include "services/ServiceContainer.h"

namespace app {

void AnalyticsInitializer::OnInit() {
    if (ServiceContainer* services = ServiceContainer::Instance(); services && services->Analytics())
        services->Analytics()->InitializeAnalyticServices();
    InitNext();
}

}  // namespace app

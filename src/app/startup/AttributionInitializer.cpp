/*
 * Starts the attribution service if there is one, and calls InitNext whether or not it was found.
 */
#include "app/startup/AttributionInitializer.h"

#include "services/ServiceContainer.h"

namespace app {

void AttributionInitializer::OnInit() {
    if (ServiceContainer* services = ServiceContainer::Instance(); services && services->Attribution())
        services->Attribution()->InitializeAttributionServices();
    InitNext();
}

}  // namespace app

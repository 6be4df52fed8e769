/*
 * The ready flag is set before the event is raised, so a listener that asks IsReady sees true, and
 * a repeated begin raises nothing.
 */
#include "app/services/ResourceServiceStandIn.h"

namespace app {

void ResourceServiceStandIn::OnBegin() {
    if (_isReady)
        return;
    _isReady = true;
    framework::ZExtensions::Raise(ResourcesReadyEvent, this, framework::ZEventArgs{});
}

}  // namespace app

/*
 * Looks the resource service up through the service container on each call, both to keep the
 * shared factory current and to make a view. Making a view goes through CurrentResource, which
 * logs an absent service; Instance gives null without logging when no factory exists yet.
 */
#include "services/assets/MVCFactory.h"

#include "engine/core/Console.h"
#include "services/ServiceContainer.h"

namespace app {

ResourceService* MVCFactory::CurrentResource() {
    ServiceContainer* services = ServiceContainer::Instance();
    ResourceService* resource = services ? services->Resource() : nullptr;
    if (!resource)
        engine::Console::Error("MVCFactory: there is no resource service to make views with");
    return resource;
}

MVCFactory* MVCFactory::Instance() {
    ResourceService* resource = nullptr;
    if (ServiceContainer* services = ServiceContainer::Instance())
        resource = services->Resource();
    if (!_instance) {
        if (!resource)
            return nullptr;
        // The constructor takes a reference, so the null test above has to come first.
        _instance = std::make_unique<MVCFactory>(*resource);
    } else if (resource && _instance->_resourceService != resource) {
        // The services were made again (a reset); never keep the old one.
        _instance->_resourceService = resource;
    }
    return _instance.get();
}

}  // namespace app

#pragma once
// The game's one screen factory: models and controllers as the framework makes them, views as copies
// of object templates from the asset groups. Views are always made through the service container's
// resource service of the moment, so a factory made before a reset serves the services made after it.
#include <memory>
#include <string>

#include "framework/mvc/ZMvcFactory.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace app {

class MVCFactory : public framework::ZMvcFactory {
public:
    explicit MVCFactory(framework::IZObjectTemplateProvider& resourceService)
        : ZMvcFactory(resourceService) {}

    // Made on first use over the container's resource service; null while there is none.
    static MVCFactory* Instance();

    // At the origin with no rotation; null (logged) when the template is missing or the service is gone.
    template <class TView>
    TView* CreateViewWithAddressables(const std::string& viewName, const std::string& mainKey) {
        ResourceService* service = CurrentResource();
        return service ? ResourceServiceExtensions::InstantiateGameObject<TView>(*service, viewName, mainKey)
                       : nullptr;
    }
    template <class TView>
    TView* CreateViewWithAddressables(const std::string& viewName, const std::string& mainKey,
                                      engine::Transform* parent) {
        ResourceService* service = CurrentResource();
        return service ? ResourceServiceExtensions::InstantiateGameObject<TView>(*service, viewName, mainKey,
                                                                                 parent)
                       : nullptr;
    }

private:
    static ResourceService* CurrentResource();
    static inline std::unique_ptr<MVCFactory> _instance;
};

}  // namespace app

#include "app/shell/InfrastructureLayer.h"

#include "app/scenes/InitSceneInitializer.h"
#include "app/startup/StartupPopups.h"
#include "engine/core/Console.h"
#include "services/ServiceContainer.h"

namespace app {

void InfrastructureLayer::OnInit() {
    ServiceContainer* services = ServiceContainer::Instance();
    if (!services) {
        engine::Console::Error("InfrastructureLayer: there is no service container to launch");
        return;
    }
    std::weak_ptr<const bool> alive = _alive;
    // A group that cannot come onto the device stops the start behind the no-internet popup, whose
    // retry fetches again what failed.
    if (ResourceService* resource = services->Resource()) {
        resource->ResourcesFailedEvent.Remove(_failedToken);
        _failedToken = resource->ResourcesFailedEvent.Add(
            [resource](framework::IZService*, const AssetGroupsFailedEventArgs&) {
                InitSceneInitializer* init = InitSceneInitializer::Instance();
                if (!init || (init->NoInternet() && init->NoInternet()->Visible()))
                    return;
                init->ShowNoInternetPopup([resource, alive = resource->Lifetime()] {
                    if (!alive.expired())
                        resource->RetryDownloads();
                });
            },
            resource->Lifetime());
    }
    services->Launch([this, alive] {
        if (!alive.expired())
            framework::ZExtensions::Raise(LayerInitializationCompletedEvent, this, framework::ZEventArgs{});
    });
}

void InfrastructureLayer::OnDeInit() {
    if (ServiceContainer* services = ServiceContainer::Instance())
        services->DeInit();
    framework::ZExtensions::Raise(LayerDeInitializationCompletedEvent, this, framework::ZEventArgs{});
}

}  // namespace app

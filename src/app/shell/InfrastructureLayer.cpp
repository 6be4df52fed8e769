#include "app/shell/InfrastructureLayer.h"

#include "app/scenes/InitSceneInitializer.h"
#include "app/startup/StartupFailure.h"
#include "engine/core/Console.h"
#include "presentation/common/popups/StartupPopups.h"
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
    // retry fetches again what failed. A group the installation does not hold at all is no network
    // fault: the start stops with what is missing, as a missing configuration does. When the device
    // itself cannot store the download, no retry can help either: the start stops and says it is the disk.
    if (ResourceService* resource = services->Resource()) {
        resource->ResourcesFailedEvent.Remove(_failedToken);
        _failedToken = resource->ResourcesFailedEvent.Add(
            [resource](framework::IZService*, const AssetGroupsFailedEventArgs& e) {
                if (e.MissingFromInstall) {
                    StartupFailure::Stop("the asset group '" + e.MainKey + "' is missing: " + e.Reason +
                                         "; the installation is incomplete, damaged or moved");
                    return;
                }
                if (e.LocalDisk) {
                    StartupFailure::Stop("the game's downloads cannot be stored on this device (" + e.Reason +
                                         "); free some disk space or check the data folder, then start "
                                         "the game again");
                    return;
                }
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

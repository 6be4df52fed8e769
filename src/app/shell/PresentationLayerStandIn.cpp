/*
 * Reports init and de-init as completed within the same call, and passes a requested scene name on
 * to the scene controller.
 */
#include "app/shell/PresentationLayerStandIn.h"

#include "app/shell/SceneControllerStandIn.h"
#include "engine/core/Console.h"

namespace app {

void PresentationLayerStandIn::OnInit() {
    framework::ZExtensions::Raise(LayerInitializationCompletedEvent, this, framework::ZEventArgs{});
}

void PresentationLayerStandIn::OnDeInit() {
    framework::ZExtensions::Raise(LayerDeInitializationCompletedEvent, this, framework::ZEventArgs{});
}

void PresentationLayerStandIn::ChangePresentationState(const std::string& sceneName,
                                                       bool isSplashTransitionRequested) {
    // Recorded before the controller is looked up, so a request that finds none is still listed.
    // The splash flag is only kept here; it does not affect the switch.
    _requests.push_back({sceneName, isSplashTransitionRequested});
    if (SceneControllerStandIn* scenes = SceneControllerStandIn::Instance())
        scenes->ChangeScene(sceneName);
    else
        engine::Console::Error("PresentationLayer: ChangePresentationState: no scene controller for '" +
                               sceneName + "'");
}

}  // namespace app

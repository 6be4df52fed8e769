#pragma once
// Stands in for the presentation layer until the scene switching under the transition curtain exists.
// Its start completes at once without choosing a first scene (there is no lobby or game scene yet), and
// a change of the presentation state switches the scene straight through the scene controller.
#include <string>
#include <vector>

#include "app/shell/LayerEvent.h"
#include "framework/core/ZLayer.h"

namespace app {

class PresentationLayerStandIn : public framework::ZLayer {
public:
    LayerEvent LayerInitializationCompletedEvent;
    LayerEvent LayerDeInitializationCompletedEvent;

    void ChangePresentationState(const std::string& sceneName, bool isSplashTransitionRequested);

    struct Request {
        std::string sceneName;
        bool isSplashTransitionRequested = false;
    };
    // The changes asked for so far, oldest first.
    const std::vector<Request>& Requests() const { return _requests; }

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    std::vector<Request> _requests;
};

}  // namespace app

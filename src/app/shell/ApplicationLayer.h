#pragma once
// The layer of the application managers. Starting it creates, builds, begins and registers the
// managers and tells analytics the loading is complete; tearing it down ends the managers.
#include "app/shell/LayerEvent.h"
#include "framework/core/ZLayer.h"

namespace app {

class ApplicationLayer : public framework::ZLayer {
public:
    LayerEvent LayerInitializationCompletedEvent;
    LayerEvent LayerDeInitializationCompletedEvent;

protected:
    void OnInit() override;
    void OnDeInit() override;
};

}  // namespace app

#include "app/shell/ApplicationLayer.h"

#include "app/services/AnalyticEventName.h"
#include "app/shell/AppManagerContainerStandIn.h"
#include "engine/core/Console.h"

namespace app {

void ApplicationLayer::OnInit() {
    if (AppManagerContainerStandIn* managers = AppManagerContainerStandIn::Instance()) {
        managers->Init();
        managers->Launch();
        managers->SendCommonEvent(AnalyticEventName::Loading_Complete);
        if (managers->IsTutorialActive())
            managers->FTUEEvent(AnalyticEventName::FTUE_Loading_Complete);
    } else {
        engine::Console::Error("ApplicationLayer: there is no manager container to start");
    }
    framework::ZExtensions::Raise(LayerInitializationCompletedEvent, this, framework::ZEventArgs{});
}

void ApplicationLayer::OnDeInit() {
    if (AppManagerContainerStandIn* managers = AppManagerContainerStandIn::Instance())
        managers->DeInit();
    framework::ZExtensions::Raise(LayerDeInitializationCompletedEvent, this, framework::ZEventArgs{});
}

}  // namespace app

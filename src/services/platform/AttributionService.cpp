#include "services/platform/AttributionService.h"

#include "engine/core/Console.h"
#include "services/platform/SocialSdkService.h"

namespace app {

void AttributionService::InitializeAttributionServices() {
    engine::Console::Log("AttributionService: InitializeAttributionServices");
    if (!_sdk)
        return;
    engine::AttributionConfig config;
    config.appToken = _attributionAppKey;
    config.environment = _config && _config->AttributionEnvironment == AttributionEnvironment::Sandbox
                             ? "sandbox"
                             : "production";
    config.socialAppId = _socialSdk ? _socialSdk->SocialAppId() : std::string();
    // The SDK can only be enabled once it has taken the configuration, which it confirms later.
    _sdk->Initialize(config, [this, alive = _lifetime.Token()] {
        if (!alive.expired())
            _sdk->Enable();
    });
}

void AttributionService::OnEnd() {
    if (_sdk)
        _sdk->Disable();
}

}  // namespace app

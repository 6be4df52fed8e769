#pragma once
// Attribution: configured with the product's app token, the environment of the application
// configuration and the social SDK's application id, then initialised and enabled. Ending the service
// disables it. Nothing waits for it.
#include <string>

#include "engine/platform/Attribution.h"
#include "framework/core/ZService.h"
#include "services/ServiceEvent.h"
#include "services/config/AppConfig.h"

namespace app {

class SocialSdkService;

class AttributionService : public framework::ZService {
public:
    AttributionService(engine::IAttribution* sdk, std::shared_ptr<const AppConfig> config,
                       std::string appToken, const SocialSdkService* socialSdk)
        : _sdk(sdk),
          _config(std::move(config)),
          _attributionAppKey(std::move(appToken)),
          _socialSdk(socialSdk) {}

    void InitializeAttributionServices();

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override;

private:
    engine::IAttribution* _sdk;
    std::shared_ptr<const AppConfig> _config;
    std::string _attributionAppKey;
    const SocialSdkService* _socialSdk;
    ServiceLifetime _lifetime;
};

}  // namespace app

#pragma once
// The gaming-services back end, started in the environment the application configuration names. Its
// initialisation answers with exactly one of its two events, on the main thread; a failure raises the
// fail event only, and a retry initialises again.
#include <string>

#include "engine/platform/GamingServices.h"
#include "framework/core/ZService.h"
#include "services/ServiceEvent.h"
#include "services/config/AppConfig.h"

namespace app {

class GameServicesService : public framework::ZService {
public:
    GameServicesService(engine::IGamingServices* sdk, std::shared_ptr<const AppConfig> config)
        : _sdk(sdk), _config(std::move(config)) {}

    ServiceEvent OnGameServicesInitializeSuccessEvent;
    ServiceEvent OnGameServicesInitializeFailEvent;

    void InitializeGameServices();

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    // "test" for the test environment, else "production".
    std::string _gameServicesEnvironment() const;

    engine::IGamingServices* _sdk;
    std::shared_ptr<const AppConfig> _config;
    ServiceLifetime _lifetime;
};

}  // namespace app

/*
 * Starts the gaming services and turns the SDK's two callbacks into the service's two events. Each
 * callback tests a lifetime token first, because it captures a plain this pointer that may outlive
 * the service.
 */
#include "services/platform/GameServicesService.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"

namespace app {

// A null configuration counts as production; only an explicit Test setting gives "test".
std::string GameServicesService::_gameServicesEnvironment() const {
    return _config && _config->GameServicesEnvironment == GameServicesEnvironment::Test ? "test"
                                                                                        : "production";
}

void GameServicesService::InitializeGameServices() {
    engine::Console::Log("GameServicesService: InitializeGameServices");
    auto alive = _lifetime.Token();
    if (!_sdk) {
        engine::Application::PostToMainThread([this, alive] {
            if (!alive.expired())
                RaiseServiceEvent(OnGameServicesInitializeFailEvent, this);
        });
        return;
    }
    _sdk->Initialize(
        _gameServicesEnvironment(),
        [this, alive] {
            if (!alive.expired())
                RaiseServiceEvent(OnGameServicesInitializeSuccessEvent, this);
        },
        [this, alive](const std::string&) {
            // The error text is dropped, so listeners learn only that the start failed.
            if (!alive.expired())
                RaiseServiceEvent(OnGameServicesInitializeFailEvent, this);
        });
}

}  // namespace app

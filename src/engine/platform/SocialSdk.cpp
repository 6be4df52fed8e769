/*
 * Answers initialisation from a delayed task, with the outcome fixed by the simulated fault read
 * at the time of the call. A hang schedules nothing, so the completion callback never runs.
 */
#include "engine/platform/SocialSdk.h"

#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

namespace engine {

void LocalSocialSdk::Initialize(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp) {
    Console::Log("[SocialSdk] Initializing");
    _onHideApp = std::move(onHideApp);
    const SimulatedFault fault = Simulation::FaultOf(simulated::Social);
    if (fault == SimulatedFault::Hang)
        return;
    // The callback runs after a failure too, and after _initialized is set, so it can read the
    // result.
    _tasks.After(_delay, [this, fault, done = std::move(onInitComplete)] {
        _initialized = fault != SimulatedFault::Fail;
        Console::Log(_initialized ? "[SocialSdk] Initialized" : "[SocialSdk] Initialization failed");
        if (done)
            done();
    });
}

void LocalSocialSdk::ActivateApp() {
    ++_activations;
    Console::Log("[SocialSdk] App activated");
}

void LocalSocialSdk::ShowOverlay(bool covering) {
    if (_onHideApp)
        _onHideApp(!covering);
}

}  // namespace engine

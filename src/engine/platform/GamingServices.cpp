/*
 * Simulates the start of a gaming back end: Initialize reads the simulated fault, then queues a
 * task that answers after _delay seconds with success or failure.
 */
#include "engine/platform/GamingServices.h"

#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

namespace engine {

void LocalGamingServices::Initialize(const std::string& environment, std::function<void()> onSuccess,
                                     std::function<void(const std::string&)> onFailure) {
    Console::Log("[GamingServices] Initializing (environment: " + environment + ")");
    // Read once at the call, so a fault changed during the delay does not alter this answer.
    const SimulatedFault fault = Simulation::FaultOf(simulated::GamingServices);
    // A hang queues nothing, and neither callback runs.
    if (fault == SimulatedFault::Hang)
        return;
    _tasks.After(_delay, [this, environment, fault, onSuccess = std::move(onSuccess),
                          onFailure = std::move(onFailure)] {
        if (fault == SimulatedFault::Fail) {
            Console::Warning("[GamingServices] Initialization failed: the service cannot be reached");
            if (onFailure)
                onFailure("the gaming services cannot be reached");
            return;
        }
        // State is set before onSuccess, so the callback already sees isInitialized() as true.
        _initialized = true;
        _environment = environment;
        Console::Log("[GamingServices] Initialized");
        if (onSuccess)
            onSuccess();
    });
}

}  // namespace engine

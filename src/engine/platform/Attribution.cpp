/*
 * Plays the part of the attribution service on this machine: Initialize weighs a simulated fault
 * and the app token, then queues one callback on _tasks. Enable takes effect only once Initialize
 * has succeeded, so the order is Initialize first, then Enable.
 */
#include "engine/platform/Attribution.h"

#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

namespace engine {

void LocalAttribution::Initialize(const AttributionConfig& config, std::function<void()> onSuccess,
                                  std::function<void(const std::string&)> onFailure) {
    Console::Log("[Attribution] Initializing (environment: " + config.environment +
                 (config.appToken.empty() ? ", no app token)" : ")"));
    const SimulatedFault fault = Simulation::FaultOf(simulated::Attribution);
    // A simulated hang leaves before anything is queued, so neither callback runs.
    if (fault == SimulatedFault::Hang)
        return;
    if (fault == SimulatedFault::Fail || config.appToken.empty()) {
        std::string why =
            fault == SimulatedFault::Fail ? "the attribution service cannot be reached" : "no app token";
        if (fault == SimulatedFault::Fail) {
            Console::Warning("[Attribution] Initialization failed: " + why);
        } else if (!_saidUnconfigured) {
            // The normal case on a desktop without product keys: worth one line a run, not a warning.
            _saidUnconfigured = true;
            Console::Log("[Attribution] Not configured (no app token): attribution stays off");
        }
        // The task holds its own copy of the message and the callback, because the locals here do
        // not outlive this call.
        _tasks.After(0, [why, onFailure = std::move(onFailure)] {
            if (onFailure)
                onFailure(why);
        });
        return;
    }
    // Set at once rather than in the queued task, so Enable already works before onSuccess has
    // run.
    _initialized = true;
    _environment = config.environment;
    _tasks.After(0, [onSuccess = std::move(onSuccess)] {
        if (onSuccess)
            onSuccess();
    });
}

void LocalAttribution::Enable() {
    // A call made too early is not remembered: Enable must be called again after initialization.
    _enabled = _initialized;
    Console::Log(_enabled ? "[Attribution] Enabled" : "[Attribution] Not initialized; stays disabled");
}

void LocalAttribution::Disable() {
    _enabled = false;
    Console::Log("[Attribution] Disabled");
}

}  // namespace engine

/*
 * Times each start-up step and hands control on: a finished step reports to the manager before its
 * successor starts, so reports keep the chain's order even when steps run nested.
 */
#include "app/startup/Initializer.h"

#include <chrono>

#include "engine/core/Console.h"

namespace app {

void Initializer::Init() {
    InitStartTime = engine::Clock::UtcNow();
    _reported = false;
    OnInit();
}

void Initializer::InitNext() {
    if (_reported) {
        engine::Console::Warning("Initializer: " + _name + " reported twice; the second report is ignored");
        return;
    }
    // Set before the manager and the successor are called, because both run inside this call.
    _reported = true;
    InitCompleteTime = engine::Clock::UtcNow();
    if (_initializerManager)
        _initializerManager->OnInitializerReady(*this);
    if (_nextInitializer)
        _nextInitializer->Init();
}

void Initializer::DeInit() {
    OnDeInit();
}

void Initializer::DeInitNext() {
    if (_initializerManager)
        _initializerManager->OnInitializerReset(*this);
    if (_nextInitializer)
        _nextInitializer->DeInit();
}

// In milliseconds, and meaningful only after InitNext has set the end time.
double Initializer::CalculateInitDuration() const {
    return std::chrono::duration<double, std::milli>(InitCompleteTime - InitStartTime).count();
}

}  // namespace app

#pragma once
// One step of the start-up chain.
#include <string>

namespace app {

class IInitializer {
public:
    virtual ~IInitializer() = default;
    virtual const std::string& Name() const = 0;
    virtual void UpdateNextInitializer(IInitializer* nextInitializer) = 0;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
    // Milliseconds from the step's start to its report.
    virtual double CalculateInitDuration() const = 0;
};

// What the steps report to.
class IInitializerManager {
public:
    virtual ~IInitializerManager() = default;
    virtual void OnInitializerReady(IInitializer& initializer) = 0;
    virtual void OnInitializerReset(IInitializer& initializer) = 0;
};

}  // namespace app

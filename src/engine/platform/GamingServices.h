#pragma once
// The gaming-services back end: started once with an environment name; it answers with exactly one of
// its two callbacks, later, on the main thread.
#include <functional>
#include <string>

#include "engine/platform/PlatformTasks.h"

namespace engine {

class IGamingServices {
public:
    virtual ~IGamingServices() = default;
    virtual void Initialize(const std::string& environment, std::function<void()> onSuccess,
                            std::function<void(const std::string& error)> onFailure) = 0;
    virtual bool isInitialized() const = 0;
};

class LocalGamingServices final : public IGamingServices {
public:
    // Answers come on the next frame unless a delay is asked for.
    explicit LocalGamingServices(double answerDelaySeconds = 0) : _delay(answerDelaySeconds) {}
    void Initialize(const std::string& environment, std::function<void()> onSuccess,
                    std::function<void(const std::string& error)> onFailure) override;
    bool isInitialized() const override { return _initialized; }
    const std::string& environment() const { return _environment; }

private:
    double _delay;
    bool _initialized = false;
    std::string _environment;
    PlatformTasks _tasks;
};

}  // namespace engine

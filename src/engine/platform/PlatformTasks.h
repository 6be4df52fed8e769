#pragma once
// Completions of the platform stand-ins' asynchronous calls. A real SDK answers later, on the main
// thread; the stand-ins do the same through this queue: work waits the given real time, then runs from
// the application's main-thread task queue. Work never runs after its owner (this queue) is destroyed.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Application.h"

namespace engine {

class PlatformTasks {
public:
    PlatformTasks();
    ~PlatformTasks();
    PlatformTasks(const PlatformTasks&) = delete;
    PlatformTasks& operator=(const PlatformTasks&) = delete;

    // Runs fn on the main thread after delaySeconds of unscaled frame time (0 or less: next frame).
    void After(double delaySeconds, std::function<void()> fn);
    void CancelAll();
    std::size_t Pending() const { return _waiting.size(); }

private:
    void Tick();
    struct Waiting {
        double remaining;
        std::function<void()> fn;
    };
    std::vector<Waiting> _waiting;
    std::shared_ptr<bool> _alive;
    Application::HookId _hook = 0;
};

}  // namespace engine

#include "engine/platform/PlatformTasks.h"

#include "engine/core/Time.h"

namespace engine {

PlatformTasks::PlatformTasks() : _alive(std::make_shared<bool>(true)) {
    // After the window's event poll, before the main-thread queue is drained in the same frame.
    _hook = Application::AddHook(
        FramePhase::Input, [this] { Tick(); }, 100);
}

PlatformTasks::~PlatformTasks() {
    Application::RemoveHook(_hook);
    _alive.reset();
}

void PlatformTasks::After(double delaySeconds, std::function<void()> fn) {
    _waiting.push_back({delaySeconds, std::move(fn)});
}

void PlatformTasks::CancelAll() {
    _waiting.clear();
    // Work already handed to the main-thread queue is dropped too.
    _alive = std::make_shared<bool>(true);
}

void PlatformTasks::Tick() {
    const double dt = Time::unscaledDeltaTime();
    std::vector<std::function<void()>> due;
    for (auto it = _waiting.begin(); it != _waiting.end();) {
        it->remaining -= dt;
        if (it->remaining <= 1e-9) {
            due.push_back(std::move(it->fn));
            it = _waiting.erase(it);
        } else {
            ++it;
        }
    }
    std::weak_ptr<bool> alive = _alive;
    for (auto& fn : due)
        Application::PostToMainThread([alive, fn = std::move(fn)] {
            if (!alive.expired())
                fn();
        });
}

}  // namespace engine

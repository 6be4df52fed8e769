#pragma once
// Holds the game's named timers and per-frame actions. Once per frame, after the components' updates, it
// advances every timer by the scaled frame time and then calls every action with it. The game's timer
// service derives from this and supplies the lifecycle hooks.
//
// Timers are shared: clearing one drops it from the service while whoever made it may still hold it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "framework/core/ZServiceBehaviour.h"
#include "framework/services/ZTimer.h"

namespace framework {

class ZTimerService : public ZServiceBehaviour {
public:
    using Action = std::function<void(float)>;

    ZTimerService();
    ~ZTimerService() override;

    // The timer with that id, or a new stopped one added at the end.
    std::shared_ptr<ZTimer> CreateTimer(const std::string& id);
    std::shared_ptr<ZTimer> GetTimer(const std::string& id) const;
    // Stops a running timer (its stop event only when asked) and removes it; a paused or stopped one is
    // removed without an event.
    void ClearTimer(const std::string& id, bool dispatchEvent);
    void ClearTimers(bool dispatchEvent);
    const std::vector<std::shared_ptr<ZTimer>>& Timers() const { return _timerList; }

    // An id already taken keeps its first action.
    void AddAction(const std::string& id, Action action);
    // Empty when no action has that id.
    Action GetAction(const std::string& id) const;
    void ClearAction(const std::string& id);
    void ClearActions();

    // One frame's work. Every timer in the list is advanced once, in list order, including timers that
    // handlers create during the pass; a timer cleared by a handler costs no other timer its frame.
    // Actions are called after the timers, in the order they were added.
    void AdvanceFrame(float deltaTime);

protected:
    bool WantsUpdate() const override { return false; }

private:
    static void StopForClear(ZTimer& timer, bool dispatchEvent);

    std::vector<std::shared_ptr<ZTimer>> _timerList;
    std::vector<std::pair<std::string, Action>> _updateActionMap;
    engine::Application::HookId _frameHook = 0;
    std::uint64_t _pass = 0;
};

}  // namespace framework

#pragma once
// The game's one-second heartbeat, and short access to the timer service for the other managers and the
// rules. The heartbeat is a timer of the timer service that restarts at every tick: ticks are at least a
// second of frame time apart, never more than one per frame, and a long frame (the first one back from
// the background) gives a single tick; the time beyond the second is dropped, missed ticks are not made
// up. Energy refills, offers and deals expire and a round's time limit counts down on the tick, which
// carries no time value.
//
// The heartbeat starts when the manager begins, before it subscribes, and keeps running in the service
// for the rest of the run; once the manager is unregistered its ticks reach nobody.
//
// Timed entities registered here count down on each tick while in progress.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZManager.h"
#include "framework/services/ZTimer.h"
#include "managers/timer/IDurationEntity.h"

class TimerManager : public framework::ZManager<> {
public:
    ~TimerManager() override;

    using TimerManagerEvent = framework::ZEvent<TimerManager*, const framework::ZEventArgs&>;

    static constexpr float TIMER_INTERVAL = 1.0f;

    // Once per heartbeat tick, with the manager and empty arguments.
    TimerManagerEvent TimerManagerTimerTickedEvent;

    // The timer service's timer of that id, created stopped when absent.
    std::shared_ptr<framework::ZTimer> CreateTimer(const std::string& id);
    // Stops that timer (its stop event only when asked) and removes it; an unknown id does nothing.
    void ClearTimer(const std::string& id, bool dispatchEvent);
    // A per-frame action given the frame time in seconds; an id already registered keeps its first.
    void AddUpdateAction(const std::string& id, std::function<void(float)> action);
    void RemoveUpdateAction(const std::string& id);

    void RegisterEntity(const std::shared_ptr<IDurationEntity>& entity);
    void UnRegisterEntity(const std::shared_ptr<IDurationEntity>& entity);
    void PauseEntity(const std::shared_ptr<IDurationEntity>& entity);
    void ResumeEntity(const std::shared_ptr<IDurationEntity>& entity);
    // Resumes every registered entity that is paused.
    void ResumeEntity();
    // The application's exit and enter: pause every registered entity, resume the paused ones. Nothing
    // attaches them yet.
    void OnAppExit();
    void OnAppEnter();

    const std::vector<std::shared_ptr<IDurationEntity>>& EntityList() const { return _entityList; }
    // Entities whose time ran out, each once, in the order they ran out.
    const std::vector<std::shared_ptr<IDurationEntity>>& CompletedEntityList() const {
        return _completedEntityList;
    }
    const std::shared_ptr<framework::ZTimer>& HeartbeatTimer() const { return _timer; }

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}

    void AddEvents();
    void RemoveEvents();

private:
    void OnTimerStart(framework::ZTimer* timer, float elapsedTime);
    void OnTimerTick(framework::ZTimer* timer, float elapsedTime);
    void OnTimerStop(framework::ZTimer* timer, float elapsedTime);

    std::shared_ptr<framework::ZTimer> _timer;
    std::vector<std::shared_ptr<IDurationEntity>> _entityList;
    std::vector<std::shared_ptr<IDurationEntity>> _completedEntityList;
};

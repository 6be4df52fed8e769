/*
 * Turns a repeating timer of the timer service into a tick event for the rest of the game, and
 * counts registered entities down on it. OnBuild must come first, since it makes the timer that
 * OnBegin starts and AddEvents subscribes to. Each tick lowers the entities in progress, lists
 * those that ran out, then tells the subscribers. The entity's own state decides whether it
 * counts, so pausing and resuming only change that state and leave the list alone.
 */
#include "managers/timer/TimerManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Console.h"
#include "framework/log/ZLogger.h"
#include "framework/services/ZTimerService.h"
#include "managers/core/ManagerServices.h"

namespace {

constexpr const char* kTypeName = "TimerManager";

framework::ZTimerService* Service() {
    return ManagerServices::Current().Timer;
}

}  // namespace

// The heartbeat timer may outlive the manager (the service keeps it): leave it without our handlers.
TimerManager::~TimerManager() {
    RemoveEvents();
}

void TimerManager::OnBuild() {
    _entityList.clear();
    _completedEntityList.clear();
    // The service keeps timers by id, so the type name serves as the heartbeat's key.
    _timer = CreateTimer(kTypeName);
}

void TimerManager::OnBegin() {
    _timer->StartTimer(TIMER_INTERVAL, TIMER_INTERVAL, true);
}

void TimerManager::AddEvents() {
    // Removing first keeps each handler attached once, even when this runs again without a
    // RemoveEvents between.
    RemoveEvents();
    _timer->OnStart.Add(this, &TimerManager::OnTimerStart);
    _timer->OnTick.Add(this, &TimerManager::OnTimerTick);
    _timer->OnStop.Add(this, &TimerManager::OnTimerStop);
}

void TimerManager::RemoveEvents() {
    // The destructor also comes here, and without an OnBuild there is no timer to detach from.
    if (!_timer)
        return;
    _timer->OnStart.Remove(this, &TimerManager::OnTimerStart);
    _timer->OnTick.Remove(this, &TimerManager::OnTimerTick);
    _timer->OnStop.Remove(this, &TimerManager::OnTimerStop);
}

std::shared_ptr<framework::ZTimer> TimerManager::CreateTimer(const std::string& id) {
    if (framework::ZTimerService* service = Service())
        return service->CreateTimer(id);
    // Without a service nothing advances the timer; the caller still gets one to hold.
    framework::ZLogger::Log(std::string(kTypeName) + ".CreateTimer: TimerService is NULL! (Id: " + id + ")",
                            "ManagerLog", framework::LogLevel::Error);
    return std::make_shared<framework::ZTimer>(id);
}

void TimerManager::ClearTimer(const std::string& id, bool dispatchEvent) {
    if (framework::ZTimerService* service = Service())
        service->ClearTimer(id, dispatchEvent);
}

void TimerManager::AddUpdateAction(const std::string& id, std::function<void(float)> action) {
    if (framework::ZTimerService* service = Service())
        service->AddAction(id, std::move(action));
}

void TimerManager::RemoveUpdateAction(const std::string& id) {
    if (framework::ZTimerService* service = Service())
        service->ClearAction(id);
}

void TimerManager::RegisterEntity(const std::shared_ptr<IDurationEntity>& entity) {
    if (!entity)
        return;
    entity->SetDurationState(DurationEntityState::InProgress);
    _entityList.push_back(entity);
}

void TimerManager::UnRegisterEntity(const std::shared_ptr<IDurationEntity>& entity) {
    if (!entity)
        return;
    // Set before the search, so the entity is marked even when it is not in the list. A tick that
    // is walking its copy of the list then skips it by this state.
    entity->SetDurationState(DurationEntityState::Completed);
    auto it = std::find(_entityList.begin(), _entityList.end(), entity);
    if (it != _entityList.end())
        _entityList.erase(it);
}

void TimerManager::PauseEntity(const std::shared_ptr<IDurationEntity>& entity) {
    if (entity)
        entity->SetDurationState(DurationEntityState::Paused);
}

void TimerManager::ResumeEntity(const std::shared_ptr<IDurationEntity>& entity) {
    if (entity)
        entity->SetDurationState(DurationEntityState::InProgress);
}

void TimerManager::ResumeEntity() {
    // Only paused entities change; idle and completed ones keep their state.
    for (const auto& entity : _entityList)
        if (entity->DurationState() == DurationEntityState::Paused)
            entity->SetDurationState(DurationEntityState::InProgress);
}

void TimerManager::OnAppExit() {
    for (const auto& entity : _entityList)
        PauseEntity(entity);
}

void TimerManager::OnAppEnter() {
    ResumeEntity();
}

void TimerManager::OnTimerStart(framework::ZTimer*, float) {
    engine::Console::Log(std::string("[") + kTypeName + "] - OnTimerStart");
}

void TimerManager::OnTimerStop(framework::ZTimer*, float) {
    engine::Console::Log(std::string("[") + kTypeName + "] - OnTimerStop");
}

void TimerManager::OnTimerTick(framework::ZTimer*, float elapsedTime) {
    // A subscriber may register or drop entities while this runs: walk a copy.
    const auto entities = _entityList;
    for (const auto& entity : entities) {
        // Read anew for each entity, because the copied list may still hold one that was
        // unregistered during this walk.
        const DurationEntityState state = entity->DurationState();
        if (state == DurationEntityState::Completed || state == DurationEntityState::Paused ||
            state == DurationEntityState::Idle)
            continue;
        // With 1.5 seconds left and ticks of 1.0, the duration goes to 0.5 and then to -0.5, and
        // the second tick lists the entity as completed.
        entity->SetDuration(entity->Duration() - elapsedTime);
        // denorm_min is the smallest positive double, so in effect this asks for zero or less. The
        // state stays InProgress here, so the entity can pass this test again on later ticks; the
        // search keeps it listed once.
        if (entity->Duration() <= std::numeric_limits<double>::denorm_min() &&
            std::find(_completedEntityList.begin(), _completedEntityList.end(), entity) ==
                _completedEntityList.end())
            _completedEntityList.push_back(entity);
    }
    // Raised after the walk, so subscribers see this tick's durations and completed list.
    framework::ZExtensions::Raise(TimerManagerTimerTickedEvent, this, framework::ZEventArgs{});
}

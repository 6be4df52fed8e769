#include "framework/services/ZTimerService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace framework {

ZTimerService::ZTimerService() {
    // Like an update: only while the service's object is active and the service enabled.
    _frameHook = engine::Application::AddHook(engine::FramePhase::Timers, [this, alive = Lifetime()] {
        if (alive.expired() || IsDestroyRequested() || !isActiveAndEnabled())
            return;
        AdvanceFrame(engine::Time::deltaTime());
    });
}

ZTimerService::~ZTimerService() {
    engine::Application::RemoveHook(_frameHook);
}

std::shared_ptr<ZTimer> ZTimerService::CreateTimer(const std::string& id) {
    if (auto existing = GetTimer(id))
        return existing;
    auto timer = std::make_shared<ZTimer>(id);
    _timerList.push_back(timer);
    return timer;
}

std::shared_ptr<ZTimer> ZTimerService::GetTimer(const std::string& id) const {
    for (const auto& t : _timerList)
        if (t->Id() == id)
            return t;
    return nullptr;
}

void ZTimerService::StopForClear(ZTimer& timer, bool dispatchEvent) {
    if (timer.IsWorking())
        timer.StopTimer(dispatchEvent);
}

void ZTimerService::ClearTimer(const std::string& id, bool dispatchEvent) {
    auto it =
        std::find_if(_timerList.begin(), _timerList.end(), [&](const auto& t) { return t->Id() == id; });
    if (it == _timerList.end())
        return;
    std::shared_ptr<ZTimer> timer = *it;
    StopForClear(*timer, dispatchEvent);
    // The stop handler may have changed the list; remove this very timer.
    auto again = std::find(_timerList.begin(), _timerList.end(), timer);
    if (again != _timerList.end())
        _timerList.erase(again);
}

void ZTimerService::ClearTimers(bool dispatchEvent) {
    auto timers = _timerList;
    for (const auto& t : timers)
        StopForClear(*t, dispatchEvent);
    _timerList.clear();
}

void ZTimerService::AddAction(const std::string& id, Action action) {
    for (const auto& [key, fn] : _updateActionMap)
        if (key == id)
            return;
    _updateActionMap.emplace_back(id, std::move(action));
}

ZTimerService::Action ZTimerService::GetAction(const std::string& id) const {
    for (const auto& [key, fn] : _updateActionMap)
        if (key == id)
            return fn;
    return {};
}

void ZTimerService::ClearAction(const std::string& id) {
    std::erase_if(_updateActionMap, [&](const auto& entry) { return entry.first == id; });
}

void ZTimerService::ClearActions() {
    _updateActionMap.clear();
}

void ZTimerService::AdvanceFrame(float deltaTime) {
    const std::uint64_t pass = ++_pass;
    for (std::size_t i = 0; i < _timerList.size();) {
        std::shared_ptr<ZTimer> timer = _timerList[i];  // survives being cleared by its own handler
        if (timer->_advancedInPass != pass) {
            timer->_advancedInPass = pass;
            timer->Update(deltaTime);
        }
        // A handler that removed timers shifted the list: look again from the front, skipping the
        // timers already advanced in this pass.
        i = (i < _timerList.size() && _timerList[i] == timer) ? i + 1 : 0;
    }
    // Actions may add or clear actions: walk the ids as they were and look each one up again.
    std::vector<std::string> ids;
    ids.reserve(_updateActionMap.size());
    for (const auto& entry : _updateActionMap)
        ids.push_back(entry.first);
    for (const auto& id : ids)
        if (Action fn = GetAction(id))
            fn(deltaTime);
}

}  // namespace framework

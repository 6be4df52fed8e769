/*
 * Keeps one flag for whether the tool-tip is up and raises the show and hide events around its
 * changes. Showing sets the flag and starts a timer; the timer's stop, a starting presentation
 * change and the manager's end all lead to HideInfoToolTip, which does nothing when the flag is
 * already clear. The timer is made in OnBegin and has to exist when AddEvents runs, or its stop
 * event is not subscribed.
 */
#include "managers/tooltip/ToolTipManager.h"

#include <stdexcept>

#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/timer/TimerManager.h"
#include "managers/tooltip/ToolTipHelper.h"

namespace {

TimerManager* Timers() {
    AppManagerContainer* container = AppManagerContainer::Instance();
    return container ? container->Timer() : nullptr;
}

}  // namespace

ToolTipManager::~ToolTipManager() {
    RemoveEvents();
}

std::string ToolTipManager::TimerId() const {
    return "ToolTipManager_infoToolTip";
}

void ToolTipManager::OnBegin() {
    if (TimerManager* timers = Timers())
        _infoToolTipTimer = timers->CreateTimer(TimerId());
    _isActiveToolTip = false;
}

void ToolTipManager::OnEnd() {
    if (TimerManager* timers = Timers())
        timers->ClearTimer(TimerId(), false);
    HideInfoToolTip();
}

void ToolTipManager::AddEvents() {
    // Drops earlier subscriptions, so a repeated call does not attach the handlers twice.
    RemoveEvents();
    _presentationEvent = ManagerServices::Current().PresentationStateChangeStartedEvent;
    if (_presentationEvent)
        _presentationEvent->Add(this, &ToolTipManager::OnPresentationStateChangeStarted);
    if (_infoToolTipTimer)
        _infoToolTipTimer->OnStop.Add(this, &ToolTipManager::OnTimerStop);
}

void ToolTipManager::RemoveEvents() {
    // Only while the presentation's event is still handed over (its layer may be gone).
    if (_presentationEvent &&
        _presentationEvent == ManagerServices::Current().PresentationStateChangeStartedEvent)
        _presentationEvent->Remove(this, &ToolTipManager::OnPresentationStateChangeStarted);
    // Forgotten in either case, so a pointer to an event that is no longer handed over is not used
    // later.
    _presentationEvent = nullptr;
    if (_infoToolTipTimer)
        _infoToolTipTimer->OnStop.Remove(this, &ToolTipManager::OnTimerStop);
}

void ToolTipManager::OnTimerStop(framework::ZTimer*, float) {
    HideInfoToolTip();
}

void ToolTipManager::OnPresentationStateChangeStarted(framework::IZLayer*, const framework::ZEventArgs&) {
    HideInfoToolTip();
}

void ToolTipManager::SetContainer(engine::Transform* container) {
    _infoToolTipContainer = container;
    if (!container)
        throw std::invalid_argument("InfoToolTipContainer is NULL!");
}

bool ToolTipManager::ShowInfoToolTip(const std::string& infoText, engine::Vec3 position, engine::Vec2 pivot) {
    // A second request is refused, not queued, and the running tip keeps its text and its
    // remaining time.
    if (_isActiveToolTip)
        return false;
    _isActiveToolTip = true;
    if (_infoToolTipTimer)
        _infoToolTipTimer->StartTimer(1.0f, PresentationConfig::INFO_TOOL_TIP_TIMER_HIDE_DURATION, false);
    const InfoToolTipDirectionType direction = ToolTipHelper::GetToolTipInfoDirection(pivot);
    framework::ZExtensions::Raise(
        ShowInfoToolTipInfoEvent, this,
        InfoToolTipShowEventArgs{InfoToolTipComponentData(infoText, position, direction)});
    return true;
}

bool ToolTipManager::HideInfoToolTip() {
    if (!_isActiveToolTip)
        return false;
    // Cleared before the timer is stopped and the event raised: a nested hide call returns false
    // at once, and a subscriber of the hide event may already show the next tip.
    _isActiveToolTip = false;
    if (_infoToolTipTimer && _infoToolTipTimer->IsWorking())
        _infoToolTipTimer->StopTimer(false);
    framework::ZExtensions::Raise(HideInfoToolTipInfoEvent, this, InfoToolTipHideEventArgs{});
    return true;
}

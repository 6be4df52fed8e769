/*
 * Completes a step when a timer stops instead of by counting outside actions. Starting the step
 * marks it InProgress, subscribes to the timer's stop and runs the timer for the complete action's
 * target; the stop handler then adds that whole target and tries to complete. Because the timer is
 * shared, _attached records that this step began a run whose end it has not yet heard, and only
 * then may the destructor stop it.
 */
#include "managers/tutorial/WaitDurationTutorialStepProcessor.h"

#include "engine/core/Console.h"
#include "framework/services/ZTimerService.h"
#include "managers/core/ManagerServices.h"

WaitDurationTutorialStepProcessor::WaitDurationTutorialStepProcessor(TutorialStepDataPtr stepData)
    : CountingTutorialStepProcessor(std::move(stepData)) {
    if (framework::ZTimerService* timers = ManagerServices::Current().Timer)
        _waitDurationTimer = timers->CreateTimer("WaitDurationTutorialStepProcessor");
}

WaitDurationTutorialStepProcessor::~WaitDurationTutorialStepProcessor() {
    if (!_waitDurationTimer)
        return;
    _waitDurationTimer->OnStop.Remove(this, &WaitDurationTutorialStepProcessor::OnWaitDurationTimerStop);
    // A wait cut short by the tutorial going away (a reset) would leave the shared timer running with
    // nobody to hear it, and the next wait step would find it busy and never end.
    if (_attached && _waitDurationTimer->IsWorking())
        _waitDurationTimer->StopTimer(false);
}

void WaitDurationTutorialStepProcessor::StopTimer(bool dispatchEvent) {
    if (_waitDurationTimer && _waitDurationTimer->IsWorking())
        _waitDurationTimer->StopTimer(dispatchEvent);
}

void WaitDurationTutorialStepProcessor::OnStartStep() {
    // InProgress must be set before the timer runs, since completion is refused in any other
    // state.
    CountingTutorialStepProcessor::OnStartStep();
    InitTimer();
}

void WaitDurationTutorialStepProcessor::InitTimer() {
    if (!_waitDurationTimer) {
        // Without a timer the wait could only end by a skip; say why the step hangs.
        engine::Console::Error("WaitDurationTutorialStepProcessor: no timer service, step " +
                               std::to_string(StepData()->Id) + " waits for a skip");
        return;
    }
    if (_waitDurationTimer->IsWorking())
        return;
    // Removing first keeps a single subscription, so one stop cannot be counted twice.
    _waitDurationTimer->OnStop.Remove(this, &WaitDurationTutorialStepProcessor::OnWaitDurationTimerStop);
    _waitDurationTimer->OnStop.Add(this, &WaitDurationTutorialStepProcessor::OnWaitDurationTimerStop);
    _attached = true;
    // The target doubles as the duration: 5 runs the timer for 5.0 seconds and later adds 5 to the
    // complete count.
    const int seconds =
        StepData()->ActionDataComplete ? StepData()->ActionDataComplete->ActionCountTarget : 0;
    _waitDurationTimer->StartTimer(static_cast<float>(seconds), seconds, false);
}

void WaitDurationTutorialStepProcessor::OnWaitDurationTimerStop(framework::ZTimer* timer, float) {
    if (timer)
        timer->OnStop.Remove(this, &WaitDurationTutorialStepProcessor::OnWaitDurationTimerStop);
    // This run is over, so the destructor must leave alone any run that another step begins later.
    _attached = false;
    const TutorialActionDataPtr& complete = StepData()->ActionDataComplete;
    if (!complete)
        return;
    // The target is added here because the OnInvokeActionComplete of this class only tries to
    // complete and adds nothing.
    IncreaseCompleteActionCount(complete->ActionCountTarget);
    OnInvokeActionComplete(complete);
}

bool WaitDurationTutorialStepProcessor::OnInvokeActionComplete(const TutorialActionDataPtr&) {
    return CompleteStep();
}

bool WaitDurationTutorialStepProcessor::OnInvokeActionStart(const TutorialActionDataPtr& data) {
    // Adds the offered action's own count, so an action carrying 0 brings the step no nearer to
    // its start target.
    IncreaseStartActionCount(data->ActionCount);
    return StartStep();
}

#pragma once
// A step that lasts a number of seconds (its complete action's target). Every wait step runs on the one
// shared timer "WaitDurationTutorialStepProcessor" of the timer service; a step that starts while that
// timer already runs attaches nothing. A skip stops the timer with its stop event, which completes the
// step at once.
#include <memory>

#include "framework/services/ZTimer.h"
#include "managers/tutorial/TutorialStepProcessor.h"

class WaitDurationTutorialStepProcessor final : public CountingTutorialStepProcessor {
public:
    explicit WaitDurationTutorialStepProcessor(TutorialStepDataPtr stepData);
    // Detaches from the shared timer, which outlives the tutorial's processors, and stops the wait it
    // started.
    ~WaitDurationTutorialStepProcessor() override;

    // Stops the shared timer when it runs; with the event, the attached step completes.
    void StopTimer(bool dispatchEvent);

protected:
    void OnStartStep() override;
    bool OnInvokeActionComplete(const TutorialActionDataPtr& data) override;
    bool OnInvokeActionStart(const TutorialActionDataPtr& data) override;

private:
    void InitTimer();
    void OnWaitDurationTimerStop(framework::ZTimer* timer, float elapsedTime);

    std::shared_ptr<framework::ZTimer> _waitDurationTimer;
    // Heard the timer's stop since it started it.
    bool _attached = false;
};

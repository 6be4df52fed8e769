#pragma once
// One step of a tutorial part, run over the step's saved record: it counts the actions offered to it,
// starts and completes the step when the counts reach their targets, and tells its part.
#include "data/tutorial/TutorialActionData.h"
#include "data/tutorial/TutorialStepData.h"
#include "framework/core/ZEvent.h"
#include "managers/tutorial/TutorialEventArgs.h"

class ITutorialStepProcessor {
public:
    using StepStartEvent = framework::ZEvent<ITutorialStepProcessor*, const TutorialStepStartEventArgs&>;
    using StepCompleteEvent =
        framework::ZEvent<ITutorialStepProcessor*, const TutorialStepCompleteEventArgs&>;

    virtual ~ITutorialStepProcessor() = default;

    virtual StepStartEvent& TutorialStepStartEvent() = 0;
    virtual StepCompleteEvent& TutorialStepCompleteEvent() = 0;
    virtual const TutorialStepDataPtr& StepData() const = 0;
    virtual bool IsSavePoint() const = 0;
    virtual bool IsEqualActionComplete(const TutorialActionData& data) const = 0;
    virtual bool IsEqualActionStart(const TutorialActionData& data) const = 0;
    virtual bool StartStep() = 0;
    virtual bool AllowStart() = 0;
    virtual void IncreaseStartActionCount(int value) = 0;
    virtual bool CompleteStep() = 0;
    virtual bool AllowComplete() = 0;
    virtual void IncreaseCompleteActionCount(int value) = 0;
    virtual bool IsStep(int stepId) const = 0;
    virtual bool IsWait() const = 0;
    virtual bool IsInProgress() const = 0;
    virtual bool IsComplete() const = 0;
    virtual bool InvokeActionComplete(const TutorialActionDataPtr& data) = 0;
    virtual bool InvokeActionStart(const TutorialActionDataPtr& data) = 0;
};

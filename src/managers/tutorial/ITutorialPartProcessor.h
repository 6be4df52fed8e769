#pragma once
// One tutorial part, run over its saved record: when it may start, its step processors, moving from
// step to step, completing, saving at save points, and the part and step events the tutorial manager
// relays.
#include "data/tutorial/TutorialPartData.h"
#include "framework/core/ZEvent.h"
#include "managers/tutorial/ITutorialStepProcessor.h"
#include "managers/tutorial/TutorialEventArgs.h"

class ITutorialPartProcessor {
public:
    using PartStartEvent = framework::ZEvent<ITutorialPartProcessor*, const TutorialPartStartEventArgs&>;
    using PartCompleteEvent =
        framework::ZEvent<ITutorialPartProcessor*, const TutorialPartCompleteEventArgs&>;
    using StepStartEvent = framework::ZEvent<ITutorialPartProcessor*, const TutorialStepStartEventArgs&>;
    using StepCompleteEvent =
        framework::ZEvent<ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&>;

    virtual ~ITutorialPartProcessor() = default;

    virtual PartStartEvent& TutorialPartStartEvent() = 0;
    virtual PartCompleteEvent& TutorialPartCompleteEvent() = 0;
    virtual StepStartEvent& TutorialStepStartEvent() = 0;
    virtual StepCompleteEvent& TutorialStepCompleteEvent() = 0;
    virtual const TutorialPartDataPtr& PartData() const = 0;
    virtual bool StartPart() = 0;
    virtual bool AllowStart() = 0;
    virtual bool IsEqualActionStart(const TutorialActionData& data) const = 0;
    // Forces the part through every step to Complete.
    virtual void Complete() = 0;
    virtual bool CompletePart() = 0;
    virtual bool AllowComplete() = 0;
    virtual TutorialPartId GetPartId() const = 0;
    virtual bool IsPart(TutorialPartId partId) const = 0;
    virtual bool IsWait() const = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsInProgress() const = 0;
    virtual bool IsComplete() const = 0;
    virtual void CreateStepProcessors() = 0;
    virtual void InitStepProcessors() = 0;
    virtual bool InvokePartAction(const TutorialActionDataPtr& data) = 0;
    virtual void InvokeStepAction(const TutorialActionDataPtr& data) = 0;
    virtual TutorialStepDataPtr GetStepData(int stepId) const = 0;
    // None until the part first starts; stays on the last step once the part is complete.
    virtual ITutorialStepProcessor* GetCurrentStepProcessor() const = 0;
    virtual void Save() = 0;
};

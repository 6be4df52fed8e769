#pragma once
// The shared half of every part processor, and the rules all six parts follow
// (StandardTutorialPartProcessor). Every operation writes its line on "TutorialLog".
//
// Step processors are made anew at every start. Those of an earlier start are kept, still heard, until
// the part processor goes: a wait step of an earlier start may still hold the shared wait timer, and its
// end still completes that step.
#include <memory>
#include <string>
#include <vector>

#include "managers/tutorial/ITutorialPartProcessor.h"

class TutorialPartProcessor : public ITutorialPartProcessor {
public:
    explicit TutorialPartProcessor(TutorialPartDataPtr partData);

    PartStartEvent& TutorialPartStartEvent() override { return _partStartEvent; }
    PartCompleteEvent& TutorialPartCompleteEvent() override { return _partCompleteEvent; }
    StepStartEvent& TutorialStepStartEvent() override { return _stepStartEvent; }
    StepCompleteEvent& TutorialStepCompleteEvent() override { return _stepCompleteEvent; }
    const TutorialPartDataPtr& PartData() const override { return _partData; }
    bool StartPart() override;
    bool AllowStart() override;
    bool IsEqualActionStart(const TutorialActionData& data) const override;
    void Complete() override;
    bool CompletePart() override;
    bool AllowComplete() override;
    TutorialPartId GetPartId() const override;
    bool IsPart(TutorialPartId partId) const override;
    bool IsWait() const override;
    bool IsReady() const override;
    bool IsInProgress() const override;
    bool IsComplete() const override;
    void CreateStepProcessors() override;
    void InitStepProcessors() override;
    bool InvokePartAction(const TutorialActionDataPtr& data) override;
    void InvokeStepAction(const TutorialActionDataPtr& data) override;
    TutorialStepDataPtr GetStepData(int stepId) const override;
    ITutorialStepProcessor* GetCurrentStepProcessor() const override { return _currentStepProcessor; }
    void Save() override;

protected:
    virtual void OnStartPart() = 0;
    virtual bool OnAllowStart() = 0;
    virtual void OnCompletePart() = 0;
    virtual bool OnAllowComplete() = 0;
    virtual void OnCreateStepProcessors() = 0;
    virtual void OnInitStepProcessors() = 0;
    virtual bool OnInvokePartAction(const TutorialActionDataPtr& data) = 0;
    virtual void OnInvokeStepAction(const TutorialActionDataPtr& data) = 0;
    virtual TutorialStepDataPtr OnGetStepData(int stepId) const = 0;

    void RaisePartStartEvent();
    void RaisePartCompleteEvent();
    void RaiseStepStartEvent(const TutorialStepDataPtr& stepData);
    void RaiseStepCompleteEvent(const TutorialStepDataPtr& stepData);

    // "(TutorialPartProcessor - PartId: Core - "
    std::string Prefix() const;
    void Log(const std::string& what) const;

    TutorialPartDataPtr _partData;
    std::vector<std::unique_ptr<ITutorialStepProcessor>> _stepProcessors;
    // The lists of earlier starts.
    std::vector<std::unique_ptr<ITutorialStepProcessor>> _retiredStepProcessors;
    ITutorialStepProcessor* _currentStepProcessor = nullptr;

private:
    PartStartEvent _partStartEvent;
    PartCompleteEvent _partCompleteEvent;
    StepStartEvent _stepStartEvent;
    StepCompleteEvent _stepCompleteEvent;
};

// Starting at the first unfinished step, each finished step hands its complete action to the next as its
// start action, and the part completes after its last step.
class StandardTutorialPartProcessor : public TutorialPartProcessor {
public:
    explicit StandardTutorialPartProcessor(TutorialPartDataPtr partData);
    ~StandardTutorialPartProcessor() override;

protected:
    void OnStartPart() override;
    bool OnAllowStart() override { return true; }
    void OnCompletePart() override;
    bool OnAllowComplete() override;
    void OnCreateStepProcessors() override;
    void OnInitStepProcessors() override {}
    bool OnInvokePartAction(const TutorialActionDataPtr& data) override;
    void OnInvokeStepAction(const TutorialActionDataPtr& data) override;
    TutorialStepDataPtr OnGetStepData(int stepId) const override;

private:
    // The processor made for that very record. Looked up by the record rather than by its number, so
    // a step numbered out of place cannot reach past the list.
    ITutorialStepProcessor* GetStepProcessor(const TutorialStepDataPtr& stepData) const;
    void AddEvents();
    void RemoveEvents();
    void OnTutorialStepStart(ITutorialStepProcessor* sender, const TutorialStepStartEventArgs& e);
    void OnTutorialStepComplete(ITutorialStepProcessor* sender, const TutorialStepCompleteEventArgs& e);
};

class CoreTutorialPartProcessor final : public StandardTutorialPartProcessor {
    using StandardTutorialPartProcessor::StandardTutorialPartProcessor;
};
class StoreFreeRewardTutorialPartProcessor final : public StandardTutorialPartProcessor {
    using StandardTutorialPartProcessor::StandardTutorialPartProcessor;
};
class StoreHorsePurchaseTutorialPartProcessor final : public StandardTutorialPartProcessor {
    using StandardTutorialPartProcessor::StandardTutorialPartProcessor;
};
class HorseConditionTutorialPartProcessor final : public StandardTutorialPartProcessor {
    using StandardTutorialPartProcessor::StandardTutorialPartProcessor;
};
class IntroduceDerbyTutorialPartProcessor final : public StandardTutorialPartProcessor {
    using StandardTutorialPartProcessor::StandardTutorialPartProcessor;
};
// Starts only while the play-level popup is in front, with the multiplier feature unlocked and a derby
// the active horse may enter.
class IntroduceMultiplierTutorialPartProcessor final : public StandardTutorialPartProcessor {
public:
    using StandardTutorialPartProcessor::StandardTutorialPartProcessor;

protected:
    bool OnAllowStart() override;
};

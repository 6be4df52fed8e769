#pragma once
// The shared half of every step processor, and the counting rules most steps follow: each matching
// action adds one to its count; the step starts once its start count has reached its target while it is
// Wait or Ready, and completes once its complete count has reached its target while it is InProgress.
// Every operation writes its line on "TutorialLog".
#include <string>

#include "managers/tutorial/ITutorialStepProcessor.h"

class TutorialStepProcessor : public ITutorialStepProcessor {
public:
    explicit TutorialStepProcessor(TutorialStepDataPtr stepData);

    StepStartEvent& TutorialStepStartEvent() override { return _stepStartEvent; }
    StepCompleteEvent& TutorialStepCompleteEvent() override { return _stepCompleteEvent; }
    const TutorialStepDataPtr& StepData() const override { return _stepData; }
    bool IsSavePoint() const override;
    bool IsEqualActionComplete(const TutorialActionData& data) const override;
    bool IsEqualActionStart(const TutorialActionData& data) const override;
    bool StartStep() override;
    bool AllowStart() override;
    void IncreaseStartActionCount(int value) override;
    bool CompleteStep() override;
    bool AllowComplete() override;
    void IncreaseCompleteActionCount(int value) override;
    bool IsStep(int stepId) const override;
    bool IsWait() const override;
    bool IsInProgress() const override;
    bool IsComplete() const override;
    bool InvokeActionComplete(const TutorialActionDataPtr& data) override;
    bool InvokeActionStart(const TutorialActionDataPtr& data) override;

protected:
    virtual void OnStartStep() = 0;
    virtual bool OnAllowStart() = 0;
    virtual void OnCompleteStep() = 0;
    virtual bool OnAllowComplete() = 0;
    virtual bool OnInvokeActionComplete(const TutorialActionDataPtr& data) = 0;
    virtual bool OnInvokeActionStart(const TutorialActionDataPtr& data) = 0;

    // "(TutorialStepProcessor - StepId: N - "
    std::string Prefix() const;
    // The prefix, the text and ")".
    void Log(const std::string& what) const;

private:
    void RaiseStepStartEvent();
    void RaiseStepCompleteEvent();

    TutorialStepDataPtr _stepData;
    StepStartEvent _stepStartEvent;
    StepCompleteEvent _stepCompleteEvent;
};

// The rules of most steps: one more per matching action.
class CountingTutorialStepProcessor : public TutorialStepProcessor {
public:
    using TutorialStepProcessor::TutorialStepProcessor;

protected:
    void OnStartStep() override;
    bool OnAllowStart() override { return true; }
    void OnCompleteStep() override;
    bool OnAllowComplete() override { return true; }
    bool OnInvokeActionComplete(const TutorialActionDataPtr& data) override;
    bool OnInvokeActionStart(const TutorialActionDataPtr& data) override;
};

class ButtonClickTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};
class PopupShowTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};
// Starts by the offered action's own count: a fresh report (count 0) from the popup manager adds
// nothing, while the previous step's finished complete action adds its full count.
class PopupHideTutorialStepProcessor final : public CountingTutorialStepProcessor {
public:
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;

protected:
    bool OnInvokeActionStart(const TutorialActionDataPtr& data) override;
};
class MenuShowTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};
class MenuHideTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};
class DerbyStartTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};
class DerbyCompleteTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};
class BlastTilesTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};
class BoardFillCompletedTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};
class HorseConditionSlotAnimationCompleteTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};
class GameEndShowTutorialStepProcessor final : public CountingTutorialStepProcessor {
    using CountingTutorialStepProcessor::CountingTutorialStepProcessor;
};

#pragma once
// The guided tutorial: six parts, each run by its part processor over the saved progress. The manager
// chooses the current part (the first of the configured order that is not complete), passes it the
// actions that views and managers report, relays its step events to the presentation, finishes parts,
// picks the next one, saves, and brings the lobby parts' steps in line with the page and the popups that
// are on screen.
//
// Parts the configured order leaves out are taken after the listed ones, in id order, so a gap in the
// order never leaves the tutorial active with nothing to run; the gap is logged when the parts are built.
#include <memory>
#include <utility>
#include <vector>

#include "data/config/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialActionData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZManager.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/TutorialEventArgs.h"

class TutorialManager : public framework::ZManager<> {
public:
    using PartCompletedEvent = framework::ZEvent<TutorialManager*, const TutorialPartCompleteEventArgs&>;
    using PartPausedEvent = framework::ZEvent<TutorialManager*, const TutorialPartPausedEventArgs&>;
    using InitializationCompletedEvent =
        framework::ZEvent<TutorialManager*, const TutorialInitializationCompletedEventArgs&>;
    using RefreshUIRequestedEvent =
        framework::ZEvent<TutorialManager*, const RefreshTutorialUIRequestedEventArgs&>;
    using ContentShowRequestedEvent =
        framework::ZEvent<TutorialManager*, const TutorialContentShowRequestedEventArgs&>;
    using ContentHideRequestedEvent =
        framework::ZEvent<TutorialManager*, const TutorialContentHideRequestedEventArgs&>;
    using PartProcessorMap = std::vector<std::pair<TutorialPartId, std::unique_ptr<ITutorialPartProcessor>>>;

    ~TutorialManager() override;

    InitializationCompletedEvent TutorialInitializationCompletedEvent;
    // Relayed from the current part, with the part processor as sender.
    ITutorialPartProcessor::PartStartEvent TutorialPartStartEvent;
    // Nothing raises it.
    PartPausedEvent TutorialPartPausedEvent;
    // Raised by CompletePart while the finished part is still current.
    PartCompletedEvent TutorialPartCompletedEvent;
    // Relayed from the current part, with the part processor as sender and the real part id.
    ITutorialPartProcessor::StepStartEvent TutorialStepStartEvent;
    ITutorialPartProcessor::StepCompleteEvent TutorialStepCompleteEvent;
    // Right after each step start.
    RefreshUIRequestedEvent RefreshTutorialUIRequestedEvent;
    ContentShowRequestedEvent TutorialContentShowRequestedEvent;
    ContentHideRequestedEvent TutorialContentHideRequestedEvent;

    // True until every part is complete (settled when the manager begins and after each completion);
    // never true again after.
    bool IsActive() const { return _isActive; }
    // One processor per part, in id order; filled when the manager is built.
    const PartProcessorMap& PartProcessorList() const { return _partProcessorList; }
    // None before the manager begins and once no part is left.
    ITutorialPartProcessor* CurrentPartProcessor() const { return _currentPartProcessor; }

    // Starts the current part when its configuration is ordered (an unordered one returns at once,
    // raising nothing), then brings its steps in line with the screen; raises
    // TutorialInitializationCompletedEvent.
    void StartPart();
    // An action offered to the current part, to start it; ignored while that part runs or is complete.
    void InvokePartAction(const TutorialActionDataPtr& data);
    // Offers a Default action to the current part, skipping the guards, when part `id`'s start action is
    // of kind Default.
    void InvokePartAction(TutorialPartId id);
    // An action offered to the current part's steps; ignored unless that part runs. A report of a lasting
    // state (the derby's end) that the current step does not take is held and given to the step that
    // waits for it once that step is under way.
    void InvokeStepAction(const TutorialActionDataPtr& data);
    // How a view or manager reports what happened: to the current part while some part is not complete,
    // then, as a record of its own, to the steps while the current part is ready or running.
    void InvokePartAndStepAction(const TutorialActionDataPtr& data);
    // Ends the current step's wait at once, when it waits for a duration.
    void SkipWaitDurationTutorialStep();
    void CompletePart(TutorialPartId partId);
    ITutorialPartProcessor* GetPartProcessor(TutorialPartId partId) const;
    bool IsAllPartsComplete() const;
    void SetCurrentPartByOrder();
    void CheckTutorialStepIntegrity();
    // Raised only when somebody listens.
    void ShowContent(bool withEase);
    void HideContent(bool withEase);

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}

private:
    void BuildParts();
    void Init();
    void AddEvents();
    void RemoveEvents();
    void AddPartProcessorEvents();
    void RemovePartProcessorEvents();
    // The configured order followed by the parts it leaves out.
    std::vector<TutorialPartId> PartOrder() const;
    void RefreshUI();
    // Offers a held report to the current step once that step waits for its kind.
    void TakeHeldStepAction();

    void OnTutorialPartStart(ITutorialPartProcessor* sender, const TutorialPartStartEventArgs& e);
    void OnTutorialPartComplete(ITutorialPartProcessor* sender, const TutorialPartCompleteEventArgs& e);
    void OnTutorialStepStart(ITutorialPartProcessor* sender, const TutorialStepStartEventArgs& e);
    void OnTutorialStepComplete(ITutorialPartProcessor* sender, const TutorialStepCompleteEventArgs& e);

    bool _isActive = true;
    // Between register and unregister: the current part is listened to.
    bool _registered = false;
    PartProcessorMap _partProcessorList;
    ITutorialPartProcessor* _currentPartProcessor = nullptr;
    TutorialStepDataPtr _currentStepData;
    // A lasting report that no step took yet; see InvokeStepAction.
    TutorialActionDataPtr _heldStepAction;
};

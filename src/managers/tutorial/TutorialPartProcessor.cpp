/*
 * Runs a single tutorial part over its saved record. The base class fixes the sequence of
 * starting, completing and reporting and writes the log, while StandardTutorialPartProcessor fills
 * in the rules through the On... hooks. A permitted start builds new step processors, listens to
 * them and starts the current step; each completed step then makes the next one ready, until none
 * is left and the part completes. The record holds the progress, and the step processors are
 * rebuilt around it at every start.
 */
#include "managers/tutorial/TutorialPartProcessor.h"

#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "framework/core/ZExtensions.h"
#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"
#include "managers/tutorial/TutorialStepProcessorFactory.h"

namespace {
constexpr const char* kChannel = "TutorialLog";
// Enough to carry any authored target when a part is forced through.
constexpr int kForcedCount = 200;

const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

TutorialPartProcessor::TutorialPartProcessor(TutorialPartDataPtr partData) : _partData(std::move(partData)) {
    // A processor without a record is allowed to exist: its state questions answer false, and
    // start and completion are refused.
    if (!_partData) {
        framework::ZLogger::Log("(TutorialPartProcessor - partData is NULL)", kChannel,
                                framework::LogLevel::Log);
        return;
    }
    Log("Data Set Successful");
}

// Opens a bracket that the caller has to close. Log does so, giving for example
// "(TutorialPartProcessor - PartId: 0 - StartPart)" when there is no record; direct users add
// their own.
std::string TutorialPartProcessor::Prefix() const {
    return "(TutorialPartProcessor - PartId: " +
           (_partData ? framework::EnumCodec::NameOrNumber(_partData->Id) : std::string("0")) + " - ";
}

void TutorialPartProcessor::Log(const std::string& what) const {
    framework::ZLogger::Log(Prefix() + what + ")", kChannel, framework::LogLevel::Log);
}

bool TutorialPartProcessor::StartPart() {
    Log("StartPart");
    const bool allow = AllowStart();
    if (allow) {
        // Must come before OnStartPart, which subscribes to the new processors and looks up the
        // current step among them. A refused start leaves the existing ones in place.
        CreateStepProcessors();
        InitStepProcessors();
        OnStartPart();
    }
    return allow;
}

bool TutorialPartProcessor::AllowStart() {
    // The record decides first. If it refuses, the hook is not asked and no answer is logged.
    if (!_partData || !_partData->AllowStart())
        return false;
    const bool answer = OnAllowStart();
    framework::ZLogger::Log(Prefix() + "StartPart) - AllowStart: " + BoolText(answer), kChannel,
                            framework::LogLevel::Log);
    return answer;
}

bool TutorialPartProcessor::IsEqualActionStart(const TutorialActionData& data) const {
    Log("IsEqualActionStart");
    return _partData && _partData->IsEqualActionStart(data);
}

// Forces the whole part through, whatever the player has done. It uses the ordinary calls, so the
// usual events reach the listeners and the usual checks still apply at each stage.
void TutorialPartProcessor::Complete() {
    if (!_partData)
        return;
    Log("CompletePart");
    _partData->IncreaseStartActionCount(kForcedCount);
    AllowStart();
    StartPart();
    // Reached with an empty list when the start was refused and the part has not run since it was
    // loaded; the loop below needs processors to work on.
    if (_stepProcessors.empty())
        CreateStepProcessors();
    // The step events run the ordinary chain meanwhile, and a nested start may replace the list under
    // the loop; its processors stay alive among the retired ones.
    std::vector<ITutorialStepProcessor*> steps;
    for (const auto& step : _stepProcessors)
        steps.push_back(step.get());
    for (ITutorialStepProcessor* step : steps) {
        // Start comes before completion, as in normal play. The answers are ignored, so a step
        // that refuses one of the calls does not stop those after it.
        step->IncreaseStartActionCount(kForcedCount);
        step->AllowStart();
        step->StartStep();
        step->IncreaseCompleteActionCount(kForcedCount);
        step->AllowComplete();
        step->CompleteStep();
    }
    AllowComplete();
    // If the last step's completion has already finished the part, its state no longer permits
    // this, and the completion event is not raised a second time.
    CompletePart();
}

bool TutorialPartProcessor::CompletePart() {
    Log("CompletePart");
    const bool allow = AllowComplete();
    if (allow)
        OnCompletePart();
    return allow;
}

bool TutorialPartProcessor::AllowComplete() {
    // The record is tested first because the hook reads it without a check of its own.
    const bool answer = _partData && OnAllowComplete();
    framework::ZLogger::Log(
        "(TutorialPartProcessor - PartId: " +
            (_partData ? framework::EnumCodec::NameOrNumber(_partData->Id) : std::string("0")) +
            ") - AllowComplete: " + BoolText(answer),
        kChannel, framework::LogLevel::Log);
    return answer;
}

// Without a record this gives the zero value of the enum, which cannot be told from a real id of
// zero; IsPart answers false in that case.
TutorialPartId TutorialPartProcessor::GetPartId() const {
    return _partData ? _partData->Id : TutorialPartId{};
}
bool TutorialPartProcessor::IsPart(TutorialPartId partId) const {
    return _partData && _partData->Id == partId;
}
bool TutorialPartProcessor::IsWait() const {
    return _partData && _partData->IsState(TutorialPartState::Wait);
}
bool TutorialPartProcessor::IsReady() const {
    return _partData && _partData->IsState(TutorialPartState::Ready);
}
bool TutorialPartProcessor::IsInProgress() const {
    return _partData && _partData->IsState(TutorialPartState::InProgress);
}
bool TutorialPartProcessor::IsComplete() const {
    return _partData && _partData->IsState(TutorialPartState::Complete);
}

void TutorialPartProcessor::CreateStepProcessors() {
    Log("CreateStepProcessors");
    // The old processors are set aside, not destroyed: a restart can come from inside one of their
    // own events, and raw pointers to them may still be in use. They are kept as long as this part
    // processor exists.
    for (auto& step : _stepProcessors)
        _retiredStepProcessors.push_back(std::move(step));
    _stepProcessors.clear();
    OnCreateStepProcessors();
}

void TutorialPartProcessor::InitStepProcessors() {
    Log("InitStepProcessors");
    OnInitStepProcessors();
}

bool TutorialPartProcessor::InvokePartAction(const TutorialActionDataPtr& data) {
    Log("InvokeActionStart");
    if (data && IsEqualActionStart(*data))
        return OnInvokePartAction(data);
    framework::ZLogger::Log(Prefix() + "InvokeActionStart) - isEqual: False", kChannel,
                            framework::LogLevel::Log);
    return false;
}

// Does not ask whether the part is running; the manager's InvokeStepAction tests that before it
// calls.
void TutorialPartProcessor::InvokeStepAction(const TutorialActionDataPtr& data) {
    Log("InvokeAction");
    OnInvokeStepAction(data);
}

TutorialStepDataPtr TutorialPartProcessor::GetStepData(int stepId) const {
    return OnGetStepData(stepId);
}

void TutorialPartProcessor::Save() {
    // The current step decides whether progress is written, so _currentStepProcessor has to be set
    // before a step starts. With no current step nothing is saved.
    if (!_currentStepProcessor || !_currentStepProcessor->IsSavePoint())
        return;
    if (TutorialDataRepository* repository = RepositoryContainer::Instance().Tutorial())
        repository->Save();
}

void TutorialPartProcessor::RaisePartStartEvent() {
    Log("RaisePartStartEvent");
    framework::ZExtensions::Raise(_partStartEvent, this, TutorialPartStartEventArgs{GetPartId()});
}

void TutorialPartProcessor::RaisePartCompleteEvent() {
    Log("RaisePartCompleteEvent");
    framework::ZExtensions::Raise(_partCompleteEvent, this, TutorialPartCompleteEventArgs{GetPartId()});
}

void TutorialPartProcessor::RaiseStepStartEvent(const TutorialStepDataPtr& stepData) {
    framework::ZLogger::Log("(TutorialPartProcessor - StepId: " +
                                std::to_string(stepData ? stepData->Id : 0) + " - RaiseStepStartEvent)",
                            kChannel, framework::LogLevel::Log);
    // The event goes out even with a null step, which the log shows as id 0, so listeners have to
    // allow for one.
    framework::ZExtensions::Raise(_stepStartEvent, this, TutorialStepStartEventArgs{GetPartId(), stepData});
}

void TutorialPartProcessor::RaiseStepCompleteEvent(const TutorialStepDataPtr& stepData) {
    framework::ZLogger::Log("(TutorialPartProcessor - StepId: " +
                                std::to_string(stepData ? stepData->Id : 0) + " - RaiseStepCompleteEvent)",
                            kChannel, framework::LogLevel::Log);
    framework::ZExtensions::Raise(_stepCompleteEvent, this,
                                  TutorialStepCompleteEventArgs{GetPartId(), stepData});
}

// ---- The rules of every part ---------------------------------------------------------------------------

StandardTutorialPartProcessor::StandardTutorialPartProcessor(TutorialPartDataPtr partData)
    : TutorialPartProcessor(std::move(partData)) {
    if (!_partData)
        return;
    // The steps are found by their records, so a misnumbered step still runs in its place; say so once,
    // since the data's other readers look steps up by number.
    for (std::size_t i = 0; i < _partData->StepDataList.size(); ++i) {
        const auto& step = _partData->StepDataList[i];
        // Ids are expected to count from 1: the record at index 2 should have id 3, and one with
        // id 5 there is logged as position 3. Empty entries are passed over.
        if (step && step->Id != static_cast<int>(i) + 1)
            framework::ZLogger::Log(Prefix() + "StepDataList) - the step at position " +
                                        std::to_string(i + 1) + " has the id " + std::to_string(step->Id),
                                    kChannel, framework::LogLevel::Error);
    }
}

StandardTutorialPartProcessor::~StandardTutorialPartProcessor() {
    RemoveEvents();
    // RemoveEvents covers only the current list. Retired processors were set aside with their
    // handlers still attached, so they are released here.
    for (const auto& step : _retiredStepProcessors) {
        step->TutorialStepStartEvent().Remove(this, &StandardTutorialPartProcessor::OnTutorialStepStart);
        step->TutorialStepCompleteEvent().Remove(this,
                                                 &StandardTutorialPartProcessor::OnTutorialStepComplete);
    }
}

void StandardTutorialPartProcessor::OnStartPart() {
    // Subscribing comes before StartStep, otherwise the first step's start event would go unheard.
    // The state is set before the part can complete below, since OnAllowComplete requires it to be
    // in progress.
    AddEvents();
    _partData->SetState(TutorialPartState::InProgress);
    Save();
    RaisePartStartEvent();
    const TutorialStepDataPtr step = _partData->GetCurrentStepData();
    // No current step means that nothing is left to do, as with a part whose steps were all
    // finished before it was marked complete; it completes without starting a step.
    if (!step) {
        CompletePart();
        return;
    }
    _currentStepProcessor = GetStepProcessor(step);
    if (_currentStepProcessor)
        _currentStepProcessor->StartStep();
}

void StandardTutorialPartProcessor::OnCompletePart() {
    // Set before the event, because the manager picks the next part while the event runs and must
    // find this one complete. That next part may already be running when RemoveEvents is reached.
    _partData->SetState(TutorialPartState::Complete);
    Save();
    RaisePartCompleteEvent();
    RemoveEvents();
}

bool StandardTutorialPartProcessor::OnAllowComplete() {
    // Refuses a part that has not started and one that is already complete, which keeps a repeated
    // CompletePart from raising its event again.
    return _partData->IsState(TutorialPartState::InProgress);
}

void StandardTutorialPartProcessor::OnCreateStepProcessors() {
    _stepProcessors = TutorialStepProcessorFactory::CreateTutorialStepProcessorList(_partData->StepDataList);
}

bool StandardTutorialPartProcessor::OnInvokePartAction(const TutorialActionDataPtr&) {
    // Each matching action counts as one, whatever it carries. StartPart then asks whether the
    // count is enough, so false can simply mean that more actions are needed.
    _partData->IncreaseStartActionCount(1);
    return StartPart();
}

void StandardTutorialPartProcessor::OnInvokeStepAction(const TutorialActionDataPtr& data) {
    if (!_currentStepProcessor)
        return;
    // Completion is tried first and the start only if that is refused. The other way round, one
    // action could start a step and complete it in the same call.
    if (!_currentStepProcessor->InvokeActionComplete(data))
        _currentStepProcessor->InvokeActionStart(data);
}

TutorialStepDataPtr StandardTutorialPartProcessor::OnGetStepData(int stepId) const {
    return _partData->GetStepData(stepId);
}

ITutorialStepProcessor* StandardTutorialPartProcessor::GetStepProcessor(
    const TutorialStepDataPtr& stepData) const {
    // Compares the record itself, not its id, so two steps with the same number are kept apart,
    // and a copy of a record would not be found.
    for (const auto& step : _stepProcessors)
        if (step->StepData() == stepData)
            return step.get();
    framework::ZLogger::Log(
        Prefix() + "GetStepProcessor) - no processor for step " + std::to_string(stepData ? stepData->Id : 0),
        kChannel, framework::LogLevel::Error);
    return nullptr;
}

// Removing before adding keeps one subscription per step. With two, a single completion would be
// handled twice, and the second pass would set the next step back to ready after the first may
// have started it.
void StandardTutorialPartProcessor::AddEvents() {
    for (const auto& step : _stepProcessors) {
        step->TutorialStepStartEvent().Remove(this, &StandardTutorialPartProcessor::OnTutorialStepStart);
        step->TutorialStepStartEvent().Add(this, &StandardTutorialPartProcessor::OnTutorialStepStart);
        step->TutorialStepCompleteEvent().Remove(this,
                                                 &StandardTutorialPartProcessor::OnTutorialStepComplete);
        step->TutorialStepCompleteEvent().Add(this, &StandardTutorialPartProcessor::OnTutorialStepComplete);
    }
}

void StandardTutorialPartProcessor::RemoveEvents() {
    for (const auto& step : _stepProcessors) {
        step->TutorialStepStartEvent().Remove(this, &StandardTutorialPartProcessor::OnTutorialStepStart);
        step->TutorialStepCompleteEvent().Remove(this,
                                                 &StandardTutorialPartProcessor::OnTutorialStepComplete);
    }
}

void StandardTutorialPartProcessor::OnTutorialStepStart(ITutorialStepProcessor*,
                                                        const TutorialStepStartEventArgs& e) {
    // Saved before the event is passed on, so at a save point the started step is stored before
    // listeners react to it.
    Save();
    RaiseStepStartEvent(e.StepData);
}

void StandardTutorialPartProcessor::OnTutorialStepComplete(ITutorialStepProcessor*,
                                                           const TutorialStepCompleteEventArgs& e) {
    // Raised before the next step is touched, so listeners hear that one step has ended before
    // they hear that another has begun.
    RaiseStepCompleteEvent(e.StepData);
    const TutorialStepDataPtr next = _partData->GetCurrentStepData();
    if (!next) {
        CompletePart();
        return;
    }
    next->SetState(TutorialStepState::Ready);
    _currentStepProcessor = GetStepProcessor(next);
    // The action that completed the last step is offered as the start of the next. If step 2 ends
    // on a button click and step 3 starts on that same click, step 3 starts at once; otherwise it
    // stays ready until a matching action arrives.
    if (_currentStepProcessor && e.StepData)
        _currentStepProcessor->InvokeActionStart(e.StepData->ActionDataComplete);
}

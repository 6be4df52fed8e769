/*
 * Takes one tutorial step through its start and completion, decided jointly by the step record and
 * the derived class's hooks. An offered action enters through InvokeActionStart or
 * InvokeActionComplete, which first check that it matches; in the counting class the hook then
 * raises the record's count and tries StartStep or CompleteStep. Those ask the matching Allow
 * method, let a hook change the record's state, and raise the event last. Counts and state live in
 * the record, and without one the queries answer false and count changes are dropped.
 */
#include "managers/tutorial/TutorialStepProcessor.h"

#include "framework/core/ZExtensions.h"
#include "framework/log/ZLogger.h"

namespace {
constexpr const char* kChannel = "TutorialLog";

const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

TutorialStepProcessor::TutorialStepProcessor(TutorialStepDataPtr stepData) : _stepData(std::move(stepData)) {
    // The parameter has been moved from by now, so the member is checked. A null record still
    // leaves an object, one that refuses to start or complete.
    if (!_stepData) {
        framework::ZLogger::Log("(TutorialStepProcessor - StepData is NULL)", kChannel,
                                framework::LogLevel::Log);
        return;
    }
    Log("Data Set Successful");
}

std::string TutorialStepProcessor::Prefix() const {
    return "(TutorialStepProcessor - StepId: " + std::to_string(_stepData ? _stepData->Id : 0) + " - ";
}

void TutorialStepProcessor::Log(const std::string& what) const {
    framework::ZLogger::Log(Prefix() + what + ")", kChannel, framework::LogLevel::Log);
}

bool TutorialStepProcessor::IsSavePoint() const {
    return _stepData && _stepData->IsSavePoint();
}

bool TutorialStepProcessor::IsEqualActionComplete(const TutorialActionData& data) const {
    Log("IsEqualActionComplete");
    return _stepData && _stepData->IsEqualActionComplete(data);
}

bool TutorialStepProcessor::IsEqualActionStart(const TutorialActionData& data) const {
    Log("IsEqualActionStart");
    return _stepData && _stepData->IsEqualActionStart(data);
}

bool TutorialStepProcessor::StartStep() {
    Log("StartStep");
    const bool allow = AllowStart();
    if (allow) {
        // State first, event second: listeners run inside this call and should find the step
        // already started.
        OnStartStep();
        RaiseStepStartEvent();
    }
    return allow;
}

bool TutorialStepProcessor::AllowStart() {
    // The record's own check comes first, so the hook runs only when a record exists and permits
    // the start. A refusal here writes no AllowStart line.
    if (!_stepData || !_stepData->AllowStart())
        return false;
    const bool answer = OnAllowStart();
    framework::ZLogger::Log(Prefix() + "StartStep) - AllowStart: " + BoolText(answer), kChannel,
                            framework::LogLevel::Log);
    return answer;
}

void TutorialStepProcessor::IncreaseStartActionCount(int value) {
    if (_stepData)
        _stepData->IncreaseStartActionCount(value);
}

bool TutorialStepProcessor::CompleteStep() {
    Log("CompleteStep");
    const bool allow = AllowComplete();
    if (allow) {
        // The record has to be marked Complete before the event goes out, because a listener may
        // start the next step from within this call.
        OnCompleteStep();
        RaiseStepCompleteEvent();
    }
    return allow;
}

bool TutorialStepProcessor::AllowComplete() {
    return _stepData && _stepData->AllowComplete() && OnAllowComplete();
}

void TutorialStepProcessor::IncreaseCompleteActionCount(int value) {
    if (_stepData)
        _stepData->IncreaseCompleteActionCount(value);
}

bool TutorialStepProcessor::IsStep(int stepId) const {
    return _stepData && _stepData->Id == stepId;
}

bool TutorialStepProcessor::IsWait() const {
    const bool answer = _stepData && _stepData->IsState(TutorialStepState::Wait);
    Log(std::string("IsWait: ") + BoolText(answer));
    return answer;
}

bool TutorialStepProcessor::IsInProgress() const {
    const bool answer = _stepData && _stepData->IsState(TutorialStepState::InProgress);
    Log(std::string("IsInProgress: ") + BoolText(answer));
    return answer;
}

bool TutorialStepProcessor::IsComplete() const {
    const bool answer = _stepData && _stepData->IsState(TutorialStepState::Complete);
    Log(std::string("IsComplete: ") + BoolText(answer));
    return answer;
}

bool TutorialStepProcessor::InvokeActionComplete(const TutorialActionDataPtr& data) {
    Log("InvokeActionComplete");
    // A null or non-matching action never reaches the hook, so it leaves the count as it was.
    if (data && IsEqualActionComplete(*data))
        return OnInvokeActionComplete(data);
    framework::ZLogger::Log(Prefix() + "InvokeActionComplete) - isEqual: False", kChannel,
                            framework::LogLevel::Log);
    return false;
}

bool TutorialStepProcessor::InvokeActionStart(const TutorialActionDataPtr& data) {
    Log("InvokeActionStart");
    if (data && IsEqualActionStart(*data))
        return OnInvokeActionStart(data);
    framework::ZLogger::Log(Prefix() + "InvokeActionStart) - isEqual: False", kChannel,
                            framework::LogLevel::Log);
    return false;
}

void TutorialStepProcessor::RaiseStepStartEvent() {
    Log("RaiseStepStartEvent");
    // A step processor holds no part id, so the event carries a value-initialised one that says
    // nothing about the owning part.
    framework::ZExtensions::Raise(_stepStartEvent, this,
                                  TutorialStepStartEventArgs{TutorialPartId{}, _stepData});
}

void TutorialStepProcessor::RaiseStepCompleteEvent() {
    Log("RaiseStepCompleteEvent");
    framework::ZExtensions::Raise(_stepCompleteEvent, this,
                                  TutorialStepCompleteEventArgs{TutorialPartId{}, _stepData});
}

void CountingTutorialStepProcessor::OnStartStep() {
    StepData()->SetState(TutorialStepState::InProgress);
}

void CountingTutorialStepProcessor::OnCompleteStep() {
    StepData()->SetState(TutorialStepState::Complete);
}

// Counting before trying lets the action that reaches the target also complete the step. For a
// step InProgress with count 0 and target 3, the first two calls return false and the third
// returns true.
bool CountingTutorialStepProcessor::OnInvokeActionComplete(const TutorialActionDataPtr&) {
    IncreaseCompleteActionCount(1);
    return CompleteStep();
}

bool CountingTutorialStepProcessor::OnInvokeActionStart(const TutorialActionDataPtr&) {
    IncreaseStartActionCount(1);
    return StartStep();
}

bool PopupHideTutorialStepProcessor::OnInvokeActionStart(const TutorialActionDataPtr& data) {
    // InvokeActionStart has already ruled out null data. For a waiting step with count 0 and start
    // target 1, an action carrying 0 leaves it waiting, while one carrying 1 starts it.
    IncreaseStartActionCount(data->ActionCount);
    return StartStep();
}

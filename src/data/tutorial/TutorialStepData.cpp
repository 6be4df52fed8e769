/*
 * Decides when a tutorial step may start or complete, forwards trigger matching and counting, and
 * carries the step through copies and JSON. The two Allow methods combine the trigger's own answer
 * with State but leave State as it is, so the caller moves the step on with SetState. A missing
 * trigger is accepted throughout: it allows nothing, matches nothing and ignores counts.
 */
#include "data/tutorial/TutorialStepData.h"

#include "framework/data/ZJson.h"
#include "framework/log/ZLogger.h"

using framework::Json;
using framework::ZJson;

namespace {
void LogStepAnswer(int stepId, const char* what, bool answer) {
    framework::ZLogger::Log("(TutorialStepData - StepId: " + std::to_string(stepId) + ") - " + what + ": " +
                                (answer ? "True" : "False"),
                            "TutorialLog", framework::LogLevel::Log);
}

TutorialActionDataPtr CopyOf(const TutorialActionDataPtr& action) {
    return action ? action->Copy() : nullptr;
}
}  // namespace

bool TutorialStepData::AllowStart() {
    // The trigger is asked first, so a missing or refusing trigger returns without a log line; a
    // logged False therefore means that the state stood in the way.
    if (!ActionDataStart || !ActionDataStart->AllowStart())
        return false;
    const bool answer = State == TutorialStepState::Wait || State == TutorialStepState::Ready;
    LogStepAnswer(Id, "AllowStart", answer);
    return answer;
}

bool TutorialStepData::AllowComplete() {
    if (!ActionDataComplete || !ActionDataComplete->AllowComplete())
        return false;
    const bool answer = State == TutorialStepState::InProgress;
    LogStepAnswer(Id, "AllowComplete", answer);
    return answer;
}

bool TutorialStepData::IsEqualActionStart(const TutorialActionData& report) const {
    return ActionDataStart && ActionDataStart->IsEqual(report);
}

bool TutorialStepData::IsEqualActionComplete(const TutorialActionData& report) const {
    return ActionDataComplete && ActionDataComplete->IsEqual(report);
}

void TutorialStepData::IncreaseStartActionCount(int n) {
    if (ActionDataStart)
        ActionDataStart->IncreaseActionCount(n);
}

void TutorialStepData::IncreaseCompleteActionCount(int n) {
    if (ActionDataComplete)
        ActionDataComplete->IncreaseActionCount(n);
}

TutorialStepDataPtr TutorialStepData::Copy() const {
    // Each trigger goes through its own Copy, because a shared pointer would let actions counted
    // on one step show up in the other.
    return std::make_shared<TutorialStepData>(Id, State, CopyOf(ActionDataStart), CopyOf(ActionDataComplete));
}

void TutorialStepData::TakeProgressOf(const TutorialStepData& saved) {
    // Only the state and the counters move over; this step keeps its own trigger objects. A
    // counter with no counterpart on the other side stays as it was.
    State = saved.State;
    if (ActionDataStart && saved.ActionDataStart)
        ActionDataStart->ActionCount = saved.ActionDataStart->ActionCount;
    if (ActionDataComplete && saved.ActionDataComplete)
        ActionDataComplete->ActionCount = saved.ActionDataComplete->ActionCount;
}

void to_json(Json& j, const TutorialStepData& step) {
    j = Json::object();
    j["Id"] = step.Id;
    j["State"] = ZJson::ByName(step.State);
    j["ActionDataStart"] = step.ActionDataStart ? Json(*step.ActionDataStart) : Json(nullptr);
    j["ActionDataComplete"] = step.ActionDataComplete ? Json(*step.ActionDataComplete) : Json(nullptr);
}

TutorialStepDataPtr ReadTutorialStepData(const Json& j) {
    ZJson::RequireObject(j, "TutorialStepData");
    // The fallbacks are id 0, which lies outside the numbering from 1, and Wait, the enum's zero
    // value.
    return std::make_shared<TutorialStepData>(
        ZJson::ReadOr(j, "Id", 0), ZJson::ReadOr(j, "State", TutorialStepState{}),
        ReadTutorialActionData(j, "ActionDataStart"), ReadTutorialActionData(j, "ActionDataComplete"));
}

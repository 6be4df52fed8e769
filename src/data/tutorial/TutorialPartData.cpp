/*
 * Moves a tutorial part through its states and converts it to and from JSON. A report is tested
 * with IsEqualActionStart and counted with IncreaseStartActionCount; AllowStart then judges the
 * count and makes the part Ready. The current step is not stored but found from the states of the
 * steps. The methods dereference the steps unchecked, so the list must hold no null entry, and the
 * reader refuses one.
 */
#include "data/tutorial/TutorialPartData.h"

#include "framework/data/ZJson.h"
#include "framework/log/ZLogger.h"

using framework::Json;
using framework::ZJson;

void TutorialPartData::CompleteAll() {
    for (const auto& step : StepDataList)
        step->SetState(TutorialStepState::Complete);
    SetState(TutorialPartState::Complete);
}

TutorialStepDataPtr TutorialPartData::GetStepData(int stepId) const {
    for (const auto& step : StepDataList)
        if (step->Id == stepId)
            return step;
    return nullptr;
}

TutorialStepDataPtr TutorialPartData::GetCurrentStepData() const {
    // With steps 1 and 3 of three Complete, step 2 is the current one. An empty list gives none,
    // just like a list of completed steps.
    for (const auto& step : StepDataList)
        if (!step->IsState(TutorialStepState::Complete))
            return step;
    return nullptr;
}

bool TutorialPartData::AllowStart() {
    // A true answer changes the part, so this is no mere query. The trigger is asked before the
    // Complete test, so its answer is logged even for a completed part.
    if (!ActionDataStart || !ActionDataStart->AllowStart() || IsState(TutorialPartState::Complete))
        return false;
    SetState(TutorialPartState::Ready);
    framework::ZLogger::Log(
        "(TutorialPartData - PartId: " + framework::EnumCodec::NameOrNumber(Id) + ") - AllowStart: True",
        "TutorialLog", framework::LogLevel::Log);
    return true;
}

bool TutorialPartData::IsEqualActionStart(const TutorialActionData& report) const {
    return ActionDataStart && ActionDataStart->IsEqual(report);
}

void TutorialPartData::IncreaseStartActionCount(int n) {
    if (ActionDataStart)
        ActionDataStart->IncreaseActionCount(n);
}

TutorialPartDataPtr TutorialPartData::Copy() const {
    std::vector<TutorialStepDataPtr> steps;
    steps.reserve(StepDataList.size());
    for (const auto& step : StepDataList)
        steps.push_back(step->Copy());
    // The trigger is copied rather than shared, since an action counted on a shared one would
    // change both parts.
    return std::make_shared<TutorialPartData>(Id, State, ActionDataStart ? ActionDataStart->Copy() : nullptr,
                                              std::move(steps));
}

void to_json(Json& j, const TutorialPartData& part) {
    j = Json::object();
    j["Id"] = ZJson::ByName(part.Id);
    j["State"] = ZJson::ByName(part.State);
    j["ActionDataStart"] = part.ActionDataStart ? Json(*part.ActionDataStart) : Json(nullptr);
    Json steps = Json::array();
    for (const auto& step : part.StepDataList)
        steps.push_back(Json(*step));
    j["StepDataList"] = std::move(steps);
}

TutorialPartDataPtr ReadTutorialPartData(const Json& j) {
    ZJson::RequireObject(j, "TutorialPartData");
    std::vector<TutorialStepDataPtr> steps;
    if (const Json* list = ZJson::Find(j, "StepDataList"); list && !list->is_null()) {
        try {
            if (!list->is_array())
                ZJson::Fail("expected an array, found " + ZJson::Describe(*list));
            std::size_t i = 0;
            for (const auto& item : *list) {
                try {
                    if (item.is_null())
                        ZJson::Fail("the entry is null");
                    steps.push_back(ReadTutorialStepData(item));
                } catch (const std::exception& e) {
                    // The message grows from the inside out: a bad third entry has i = 2 and gets
                    // "[2]: " here, then the list's name in the outer handler.
                    ZJson::Fail("[" + std::to_string(i) + "]: " + e.what());
                }
                ++i;
            }
        } catch (const std::exception& e) {
            ZJson::Fail(std::string("\"StepDataList\": ") + e.what());
        }
    }
    // A missing State reads as Wait, the enum's value 0.
    return std::make_shared<TutorialPartData>(ZJson::ReadOr(j, "Id", TutorialPartId{}),
                                              ZJson::ReadOr(j, "State", TutorialPartState{}),
                                              ReadTutorialActionData(j, "ActionDataStart"), std::move(steps));
}

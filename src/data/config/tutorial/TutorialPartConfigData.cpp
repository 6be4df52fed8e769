/*
 * Converts tutorial parts, their steps and the steps' race data to and from JSON, and finds a step
 * by id. Reading works from the inside out: a part reads its steps, each step its optional
 * records, and the finished pieces go through a constructor.
 */
#include "data/config/tutorial/TutorialPartConfigData.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

TutorialStepConfigDataPtr TutorialPartConfigData::GetStepConfigData(int stepId) const {
    // Null entries are skipped, matching to_json, which writes them as null.
    for (const auto& step : StepConfigDataList)
        if (step && step->Id == stepId)
            return step;
    return nullptr;
}

void to_json(Json& j, const TutorialDerbyData& derby) {
    j = Json::object();
    j["IsRaceActive"] = derby.IsRaceActive;
}

void from_json(const Json& j, TutorialDerbyData& derby) {
    ZJson::RequireObject(j, "TutorialDerbyData");
    ZJson::Read(j, "IsRaceActive", derby.IsRaceActive);
}

void to_json(Json& j, const TutorialStepConfigData& step) {
    j = Json::object();
    j["Id"] = step.Id;
    j["IsSavePoint"] = step.IsSavePoint;
    j["DerbyData"] = step.DerbyData ? Json(*step.DerbyData) : Json(nullptr);
    j["UIData"] = step.UIData ? Json(*step.UIData) : Json(nullptr);
}

void from_json(const Json& j, TutorialStepConfigData& step) {
    ZJson::RequireObject(j, "TutorialStepConfigData");
    std::shared_ptr<TutorialDerbyData> derby;
    std::shared_ptr<TutorialUIData> ui;
    ConfigJson::ReadRecord(j, "DerbyData", derby);
    ConfigJson::ReadRecord(j, "UIData", ui);
    // The step is assigned as a whole once everything is read, so a failed read leaves it
    // unchanged. An Id that falls back to 0 lies outside the numbering from 1.
    step = TutorialStepConfigData(ZJson::ReadOr(j, "Id", 0), ZJson::ReadOr(j, "IsSavePoint", false),
                                  std::move(derby), std::move(ui));
}

void to_json(Json& j, const TutorialPartConfigData& part) {
    j = Json::object();
    j["Id"] = ZJson::ByName(part.Id);
    j["IsOrdered"] = part.IsOrdered;
    Json steps = Json::array();
    for (const auto& step : part.StepConfigDataList)
        steps.push_back(step ? Json(*step) : Json(nullptr));
    j["StepConfigDataList"] = std::move(steps);
}

void from_json(const Json& j, TutorialPartConfigData& part) {
    ZJson::RequireObject(j, "TutorialPartConfigData");
    std::vector<std::shared_ptr<TutorialStepConfigData>> steps;
    ConfigJson::ReadRecords(j, "StepConfigDataList", steps);
    // The range copy turns pointers to mutable steps into the pointers to const that the part
    // holds; the steps themselves are shared, not copied.
    part = TutorialPartConfigData(ZJson::ReadOr(j, "Id", TutorialPartId{}),
                                  ZJson::ReadOr(j, "IsOrdered", false), {steps.begin(), steps.end()});
}

/*
 * Keeps the tutorial step that the info view explains, shared by pointer and replaceable at any
 * time, with null for no step.
 */
#pragma once
// The tutorial's info bubble: the step it explains, or none.
#include <memory>
#include <utility>

#include "data/tutorial/TutorialStepData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class TutorialInfoModelData : public framework::ZModelData {
public:
    explicit TutorialInfoModelData(TutorialStepDataPtr stepData = nullptr) : StepData(std::move(stepData)) {}
    TutorialStepDataPtr StepData;
};

class TutorialInfoModel : public framework::ZModel<TutorialInfoModelData> {
public:
    using ZModel::ZModel;
    // Returns a reference to the stored pointer, so a later SetStepData changes what the caller
    // sees.
    const TutorialStepDataPtr& StepData() const { return Data->StepData; }
    void SetStepData(TutorialStepDataPtr stepData) { Data->StepData = std::move(stepData); }
};

#pragma once
// Makes the step processor of a step by the kind of the step's complete action.
#include <memory>
#include <vector>

#include "managers/tutorial/ITutorialStepProcessor.h"

struct TutorialStepProcessorFactory {
    // None (logged) for a missing record, a missing complete action or a kind without a processor
    // (Default).
    static std::unique_ptr<ITutorialStepProcessor> CreateTutorialStepProcessor(
        const TutorialStepDataPtr& dbo);
    // One per record, in list order; records without a processor are left out.
    static std::vector<std::unique_ptr<ITutorialStepProcessor>> CreateTutorialStepProcessorList(
        const std::vector<TutorialStepDataPtr>& dboList);
};

#pragma once
// Makes the processor of a tutorial part by the part's id.
#include <memory>
#include <vector>

#include "managers/tutorial/ITutorialPartProcessor.h"

struct TutorialPartProcessorFactory {
    // None (logged) for a missing record or an id without a processor.
    static std::unique_ptr<ITutorialPartProcessor> CreateTutorialPartProcessor(
        const TutorialPartDataPtr& dbo);
    static std::vector<std::unique_ptr<ITutorialPartProcessor>> CreateTutorialPartProcessorList(
        const std::vector<TutorialPartDataPtr>& dataList);
};

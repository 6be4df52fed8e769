/*
 * Chooses a step's processor by the type of the action that completes it; the start action plays
 * no part in the choice. The single call checks the record, finds the type in a constant table and
 * runs the creation function stored there, which returns an owning pointer. The list call repeats
 * this for each record and drops the failures, which have been logged by then. Nothing is kept
 * between calls.
 */
#include "managers/tutorial/TutorialStepProcessorFactory.h"

#include <utility>

#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"
#include "managers/tutorial/TutorialStepProcessor.h"
#include "managers/tutorial/WaitDurationTutorialStepProcessor.h"

namespace {

using Create = std::unique_ptr<ITutorialStepProcessor> (*)(TutorialStepDataPtr);

// Every instantiation has the Create signature, so rows for different classes fit in one array.
template <class T>
std::unique_ptr<ITutorialStepProcessor> Make(TutorialStepDataPtr data) {
    return std::make_unique<T>(std::move(data));
}

// The first match wins, so a type needs exactly one row; a type with no row ends in the error
// after the search.
constexpr std::pair<TutorialActionType, Create> kTable[] = {
    {TutorialActionType::ButtonClick, &Make<ButtonClickTutorialStepProcessor>},
    {TutorialActionType::PopupShow, &Make<PopupShowTutorialStepProcessor>},
    {TutorialActionType::PopupHide, &Make<PopupHideTutorialStepProcessor>},
    {TutorialActionType::MenuShow, &Make<MenuShowTutorialStepProcessor>},
    {TutorialActionType::MenuHide, &Make<MenuHideTutorialStepProcessor>},
    {TutorialActionType::WaitDuration, &Make<WaitDurationTutorialStepProcessor>},
    {TutorialActionType::DerbyStart, &Make<DerbyStartTutorialStepProcessor>},
    {TutorialActionType::DerbyComplete, &Make<DerbyCompleteTutorialStepProcessor>},
    {TutorialActionType::BlastTiles, &Make<BlastTilesTutorialStepProcessor>},
    {TutorialActionType::BoardFillCompleted, &Make<BoardFillCompletedTutorialStepProcessor>},
    {TutorialActionType::HorseConditionSlotAnimationComplete,
     &Make<HorseConditionSlotAnimationCompleteTutorialStepProcessor>},
    {TutorialActionType::GameEndShow, &Make<GameEndShowTutorialStepProcessor>},
};

}  // namespace

std::unique_ptr<ITutorialStepProcessor> TutorialStepProcessorFactory::CreateTutorialStepProcessor(
    const TutorialStepDataPtr& dbo) {
    // The search reads the type through ActionDataComplete, so both pointers must be checked
    // before it.
    if (!dbo || !dbo->ActionDataComplete) {
        framework::ZLogger::Log(
            "TutorialStepProcessorFactory: a step without a complete action has no processor", "TutorialLog",
            framework::LogLevel::Error);
        return nullptr;
    }
    for (const auto& [type, create] : kTable)
        if (type == dbo->ActionDataComplete->Type)
            return create(dbo);
    framework::ZLogger::Log("TutorialStepProcessorFactory: no processor for step " + std::to_string(dbo->Id) +
                                " completed by " +
                                framework::EnumCodec::NameOrNumber(dbo->ActionDataComplete->Type),
                            "TutorialLog", framework::LogLevel::Error);
    return nullptr;
}

std::vector<std::unique_ptr<ITutorialStepProcessor>>
TutorialStepProcessorFactory::CreateTutorialStepProcessorList(
    const std::vector<TutorialStepDataPtr>& dboList) {
    std::vector<std::unique_ptr<ITutorialStepProcessor>> list;
    // Room for the longest possible result. Three records of which one has no complete action give
    // two processors, so positions here need not match positions in dboList.
    list.reserve(dboList.size());
    for (const auto& dbo : dboList)
        if (auto processor = CreateTutorialStepProcessor(dbo))
            list.push_back(std::move(processor));
    return list;
}

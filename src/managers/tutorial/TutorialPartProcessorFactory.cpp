/*
 * Turns part records into processors by looking up the record's id in a constant table of creation
 * functions. The list call passes each record to the single call and keeps only what comes back,
 * so a record that fails is logged there and skipped instead of leaving a null entry. Nothing is
 * kept between calls, and each processor belongs to the caller alone.
 */
#include "managers/tutorial/TutorialPartProcessorFactory.h"

#include <utility>

#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"
#include "managers/tutorial/TutorialPartProcessor.h"

namespace {

using Create = std::unique_ptr<ITutorialPartProcessor> (*)(TutorialPartDataPtr);

template <class T>
std::unique_ptr<ITutorialPartProcessor> Make(TutorialPartDataPtr data) {
    return std::make_unique<T>(std::move(data));
}

// The search takes the first match, so an id needs exactly one row; a new part needs its row here
// as well as its class.
constexpr std::pair<TutorialPartId, Create> kTable[] = {
    {TutorialPartId::Core, &Make<CoreTutorialPartProcessor>},
    {TutorialPartId::StoreFreeReward, &Make<StoreFreeRewardTutorialPartProcessor>},
    {TutorialPartId::StoreHorsePurchase, &Make<StoreHorsePurchaseTutorialPartProcessor>},
    {TutorialPartId::HorseCondition, &Make<HorseConditionTutorialPartProcessor>},
    {TutorialPartId::IntroduceDerby, &Make<IntroduceDerbyTutorialPartProcessor>},
    {TutorialPartId::IntroduceMultiplier, &Make<IntroduceMultiplierTutorialPartProcessor>},
};

}  // namespace

std::unique_ptr<ITutorialPartProcessor> TutorialPartProcessorFactory::CreateTutorialPartProcessor(
    const TutorialPartDataPtr& dbo) {
    if (!dbo) {
        framework::ZLogger::Log("(TutorialPartProcessor - partData is NULL)", "TutorialLog",
                                framework::LogLevel::Log);
        return nullptr;
    }
    for (const auto& [id, create] : kTable)
        if (id == dbo->Id)
            return create(dbo);
    framework::ZLogger::Log(
        "TutorialPartProcessorFactory: no processor for part " + framework::EnumCodec::NameOrNumber(dbo->Id),
        "TutorialLog", framework::LogLevel::Error);
    return nullptr;
}

std::vector<std::unique_ptr<ITutorialPartProcessor>>
TutorialPartProcessorFactory::CreateTutorialPartProcessorList(
    const std::vector<TutorialPartDataPtr>& dataList) {
    std::vector<std::unique_ptr<ITutorialPartProcessor>> list;
    for (const auto& dbo : dataList)
        if (auto processor = CreateTutorialPartProcessor(dbo))
            list.push_back(std::move(processor));
    // Can be shorter than dataList, so an index into one is not an index into the other.
    return list;
}

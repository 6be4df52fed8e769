/*
 * Builds a racer's horse from its configuration, filling in what the caller left empty and turning
 * two ratings into the race multipliers. Each rating is searched for in the horse's statistics,
 * replaced by the bottom of its range when absent, and then mapped linearly by GameplayHelper.
 * Both multipliers are worked out once, in the constructor.
 */
#include "game/mode/session/GameplayHorseData.h"

#include <string_view>

#include "data/config/Config.h"
#include "data/config/horse/HorseCalculator.h"
#include "framework/log/ZLogger.h"
#include "game/mode/session/GameplayHelper.h"

namespace {
// A horse without the statistic races as if it had the lowest rating (multiplier 1); the configuration's
// load check names such a horse.
float Rating(const HorseScriptableConfigData* horse, HorseStatType type, const MinMaxComponent& range,
             std::string_view what) {
    // A null horse takes the same path as a missing statistic: an error is logged, with an empty
    // id, and the range's minimum is returned.
    const HorseStatisticsData* stat = horse ? GameplayHorseData::FindStatistic(*horse, type) : nullptr;
    if (stat)
        return static_cast<float>(stat->Value);
    framework::ZLogger::Log(std::string("GameplayHorseData: the horse \"") + (horse ? horse->Id : "") +
                                "\" has no " + std::string(what) + " rating",
                            "ModuleLog", framework::LogLevel::Error);
    return range.Min;
}
}  // namespace

// The first entry of the kind wins if there are duplicates. The pointer leads into the horse's own
// list, so it must not outlive that configuration.
const HorseStatisticsData* GameplayHorseData::FindStatistic(const HorseScriptableConfigData& horse,
                                                            HorseStatType type) {
    for (const auto& stat : horse.HorseStatisticsDataList)
        if (stat.StatType == type)
            return &stat;
    return nullptr;
}

// Members are initialised in the order of their declaration, and this constructor relies on it:
// AppearanceId can fall back on the finished Id, and Id and Name read configData before
// ConfigData, declared last, takes it over. Without a configuration an empty name stays empty.
GameplayHorseData::GameplayHorseData(std::string name, std::string appearanceId, float stamina,
                                     int carrotConsume, std::shared_ptr<::TravelData> travelData,
                                     std::shared_ptr<const HorseScriptableConfigData> configData)
    : Id(configData ? configData->Id : std::string()),
      AppearanceId(appearanceId.empty() ? Id : std::move(appearanceId)),
      Name(name.empty() && configData ? configData->DefaultName : std::move(name)),
      Stamina(stamina),
      CarrotConsume(carrotConsume),
      HorseStatus(HorseCalculator::CalculateHorseStatus(stamina)),
      TravelData(std::move(travelData)),
      ConfigData(std::move(configData)) {
    using C = Config;
    // The body reads the member ConfigData, as the parameter has been moved from by now.
    MatchMultiplier = GameplayHelper::CalculateHorseMatchMultiplier(
        Rating(ConfigData.get(), HorseStatType::Acceleration, C::HorseAccelerationConstants, "Acceleration"),
        C::HorseMatchMultiplierConstants, C::HorseAccelerationConstants);
    PaceMultiplier = GameplayHelper::CalculateHorsePaceMultiplier(
        Rating(ConfigData.get(), HorseStatType::Speed, C::HorseSpeedConstants, "Speed"),
        C::HorsePaceMultiplierConstants, C::HorseSpeedConstants);
}

/*
 * Computes the carrot cost of entering a derby and the rewards it pays under a multiplier. Both
 * formulas multiply in 64 bits and cut the product back to the int range, so a large multiplier
 * cannot wrap around to a negative number. Neither keeps state or changes its input; odd
 * configuration is logged as a warning and still gives a result.
 */
#include "data/config/derby/FormulaHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "framework/core/ZExtensions.h"
#include "framework/log/ZLogger.h"

namespace {
constexpr const char* kChannel = "ManagerLog";

// The product of two ints fits in 64 bits, so the cut here is exact: 2,000,000,000 x 2 gives
// 2,147,483,647 instead of overflowing.
int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int FormulaHelper::GetMultipliedHorseCarrotConsume(
    const std::vector<HorseCarrotConsumeData>& carrotConsumeDataList, const MinMaxComponent& valueLimit,
    DerbyMode derbyMode, int multiplier) {
    int consume = 0;
    // With duplicate entries for a mode, the first one counts.
    auto entry =
        std::find_if(carrotConsumeDataList.begin(), carrotConsumeDataList.end(),
                     [derbyMode](const HorseCarrotConsumeData& d) { return d.DerbyMode == derbyMode; });
    if (entry != carrotConsumeDataList.end()) {
        consume = entry->CarrotConsume;
    } else {
        // An authoring slip: the horse then enters that mode for free rather than never.
        framework::ZLogger::Log(fmt::format("FormulaHelper: GetMultipliedHorseCarrotConsume: No carrot "
                                            "consumption for DerbyMode: {0}",
                                            framework::ZExtensions::GetDescriptionFromEnum(derbyMode)),
                                kChannel, framework::LogLevel::Warning);
    }
    const int lo = static_cast<int>(valueLimit.Min);
    const int hi = static_cast<int>(valueLimit.Max);
    if (lo > hi)
        framework::ZLogger::Log(
            fmt::format("FormulaHelper: GetMultipliedHorseCarrotConsume: Limit Min {0} is above Max {1}", lo,
                        hi),
            kChannel, framework::LogLevel::Warning);
    // Capped at the top first, then raised to the bottom, so a crossed limit still gives one answer.
    const int cost = Saturate(std::int64_t{multiplier} * consume);
    // With limits 5 to 20, a consumption of 10 and a multiplier of 3, the cost 30 becomes 20. With
    // Min 20 above Max 5, a cost of 10 drops to 5 and then rises to 20.
    return std::max(lo, std::min(cost, hi));
}

std::vector<RewardDataPtr> FormulaHelper::GetMultipliedDerbyRewardDataList(
    const std::vector<RewardDataPtr>& derbyRewardDataList, int multiplier) {
    std::vector<RewardDataPtr> result;
    result.reserve(derbyRewardDataList.size());
    for (const auto& reward : derbyRewardDataList) {
        // Both the type tag and the actual class must say currency. A null entry, or a record
        // where the two disagree, gives null here and is passed on unchanged.
        const auto currency = reward && reward->Type == RewardType::Currency
                                  ? std::dynamic_pointer_cast<CurrencyRewardData>(reward)
                                  : nullptr;
        if (!currency) {
            result.push_back(reward);
            continue;
        }
        // A new record is built because the input shares its records through pointers; multiplying
        // in place would change the configured reward and compound on the next call.
        const CurrencyData multiplied(currency->CurrencyData.Type,
                                      Saturate(std::int64_t{currency->CurrencyData.Value} * multiplier));
        result.push_back(std::make_shared<CurrencyRewardData>(multiplied));
    }
    return result;
}

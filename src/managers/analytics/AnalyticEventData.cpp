/*
 * Turns derby values into what analytics events carry: a finish type becomes a fixed name, and a
 * round's blast lengths become named counters while its record is built.
 */
#include "managers/analytics/AnalyticEventData.h"

#include <fmt/format.h>

namespace {

// Keeps the order of the pairs and merges nothing: (3, 5) becomes Match_Length_Count_3 with the
// value 5, and a length listed twice gives two parameters of the same name.
std::vector<engine::AnalyticsParameter> BlastLengthCounts(const std::vector<std::pair<int, int>>& map) {
    std::vector<engine::AnalyticsParameter> out;
    out.reserve(map.size());
    for (const auto& [length, count] : map)
        out.push_back({fmt::format("Match_Length_Count_{0}", length), static_cast<std::int64_t>(count)});
    return out;
}

}  // namespace

const char* DerbyFinishTypeName(DerbyFinishType type) {
    switch (type) {
        case DerbyFinishType::Finished:
            return "Finished";
        case DerbyFinishType::Eliminated:
            return "Eliminated";
        case DerbyFinishType::Quit:
            return "Quit";
    }
    // Reached by a value that no case names; callers get an empty string, not null.
    return "";
}

AnalyticEventData_DerbyRoundStats::AnalyticEventData_DerbyRoundStats(
    std::string eventName, std::string analyticId, std::string roundId, int standing, int matchMoveCount,
    const std::vector<std::pair<int, int>>& blastLengthCounts, std::string boosterId, float elapsedDuration,
    int boosterCount)
    : AnalyticEventData(std::move(eventName)),
      AnalyticId(std::move(analyticId)),
      RoundId(std::move(roundId)),
      Standing(standing),
      MatchMoveCount(matchMoveCount),
      BlastLengthCountList(BlastLengthCounts(blastLengthCounts)),
      BoosterId(std::move(boosterId)),
      ElapsedDuration(elapsedDuration),
      BoosterCount(boosterCount) {}

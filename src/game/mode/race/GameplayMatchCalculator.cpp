/*
 * Builds the travels that push racers forward: a list for tiles blasted on the board, or a single
 * one for a move counted as a blast length. Both take their duration from the racer's motion asset
 * and differ only in how the distance is multiplied out.
 */
#include "game/mode/race/GameplayMatchCalculator.h"

namespace {
// Without an asset the duration is zero, and the race module draws no distance from such a travel.
float Duration(const GameplayMatchCalculator::RacerConfigPtr& racer) {
    return racer ? racer->BlastTravelDuration : 0.0f;
}
}  // namespace

std::vector<RacerBlastTravelDataPtr> GameplayMatchCalculator::CalculateRacerBlastTravelData(
    float matchMultiplier,
    const std::vector<std::shared_ptr<const BoardTileScriptableConfigData>>& defaultBoardTileConfigDataList,
    const RacerConfigPtr& racerScriptableConfigData) {
    std::vector<RacerBlastTravelDataPtr> travels;
    travels.reserve(defaultBoardTileConfigDataList.size());
    for (const auto& tile : defaultBoardTileConfigDataList) {
        // A null tile still yields a travel, with zero distance, so the result stays one entry per
        // tile. A tile multiplier of 2 and a match multiplier of 1.5 give 3.
        const float multiplier = tile ? static_cast<float>(tile->TileDistanceMultiplier) : 0.0f;
        travels.push_back(CreateRacerBlastTravelData(racerScriptableConfigData, multiplier * matchMultiplier,
                                                     Duration(racerScriptableConfigData)));
    }
    return travels;
}

RacerBlastTravelDataPtr GameplayMatchCalculator::CalculateRacerBlastTravelData(
    float blastLength, float matchMultiplier, const BoardTileScriptableConfigData& defaultBoardTileConfigData,
    const RacerConfigPtr& racerScriptableConfigData) {
    const float distance = CalculateTotalDistanceOnBlast(
        blastLength, static_cast<float>(defaultBoardTileConfigData.TileDistanceMultiplier), matchMultiplier);
    return CreateRacerBlastTravelData(racerScriptableConfigData, distance,
                                      Duration(racerScriptableConfigData));
}

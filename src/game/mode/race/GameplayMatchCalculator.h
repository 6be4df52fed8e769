#pragma once
// Turns blasted tiles into blast travels: each tile pushes its racer by its kind's distance multiplier
// times the horse's match multiplier, over the racer motion asset's travel duration.
#include <memory>
#include <vector>

#include "data/config/asset/RacerScriptableConfigDataObject.h"
#include "data/config/board/BoardTileScriptableConfigData.h"
#include "game/mode/session/RacerBlastTravelData.h"

struct GameplayMatchCalculator {
    using RacerConfigPtr = std::shared_ptr<const RacerScriptableConfigDataObject>;

    // One travel per blasted tile, in blast order.
    static std::vector<RacerBlastTravelDataPtr> CalculateRacerBlastTravelData(
        float matchMultiplier,
        const std::vector<std::shared_ptr<const BoardTileScriptableConfigData>>&
            defaultBoardTileConfigDataList,
        const RacerConfigPtr& racerScriptableConfigData);
    // A computer move counted as a blast of blastLength tiles of one kind.
    static RacerBlastTravelDataPtr CalculateRacerBlastTravelData(
        float blastLength, float matchMultiplier,
        const BoardTileScriptableConfigData& defaultBoardTileConfigData,
        const RacerConfigPtr& racerScriptableConfigData);
    static float CalculateTotalDistanceOnBlast(float blastLength, float boardTileDistanceMultiplier,
                                               float matchMultiplier) {
        return blastLength * boardTileDistanceMultiplier * matchMultiplier;
    }
    static RacerBlastTravelDataPtr CreateRacerBlastTravelData(const RacerConfigPtr& racerScriptableConfigData,
                                                              float totalDistance, float totalDuration) {
        return std::make_shared<RacerBlastTravelData>(racerScriptableConfigData, totalDistance,
                                                      totalDuration);
    }
};

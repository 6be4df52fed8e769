/*
 * Passes both requests unchanged to the set-up factory and returns what it makes, adding no checks
 * or state. The set-up factory's full header is needed here, since the class's own header only
 * declares its name.
 */
#include "game/mode/rounds/IGameplayRoundFactory.h"

#include "game/mode/session/NormalModeDataFactory.h"

std::shared_ptr<GameplayNormalModeRaceData> NormalModeRoundFactory::CreateNextRaceData(
    const NormalModeDerbyConfigData& currentDerbyConfigData, const RoundConfigData& nextRoundConfigData,
    const std::vector<RewardDataPtr>& previousRoundRewardDataList,
    const GameplayNormalModeRaceData& previousRaceData, int raceCount) {
    return _factory.CreateNextRaceData(currentDerbyConfigData, nextRoundConfigData,
                                       previousRoundRewardDataList, previousRaceData, raceCount);
}

std::shared_ptr<GameplayRoundData> NormalModeRoundFactory::CreateNextRoundData(
    const std::shared_ptr<const RoundConfigData>& nextRoundConfigData) {
    return _factory.CreateNextRoundData(nextRoundConfigData);
}

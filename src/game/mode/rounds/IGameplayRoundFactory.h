/*
 * Separates the need for a next race and a next round from the way they are built. Both calls
 * return shared records; the race is derived from the previous race and its rewards, while the
 * round needs only its configuration.
 */
#pragma once
// How the round module makes the next round's race and round. NormalModeRoundFactory answers it from the
// derby's set-up factory; tests answer it by hand.
#include <memory>
#include <vector>

#include "data/config/derby/DerbyConfigData.h"
#include "data/config/derby/RoundConfigData.h"
#include "data/config/reward/RewardData.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"

// Declared by name only, which is enough for a reference and spares includers the set-up factory's
// header.
class NormalModeDataFactory;

class IGameplayRoundFactory {
public:
    virtual ~IGameplayRoundFactory() = default;
    virtual std::shared_ptr<GameplayNormalModeRaceData> CreateNextRaceData(
        const NormalModeDerbyConfigData& currentDerbyConfigData, const RoundConfigData& nextRoundConfigData,
        const std::vector<RewardDataPtr>& previousRoundRewardDataList,
        const GameplayNormalModeRaceData& previousRaceData, int raceCount) = 0;
    // Takes the configuration as a shared pointer, unlike the call above, so an implementation can
    // keep it alive.
    virtual std::shared_ptr<GameplayRoundData> CreateNextRoundData(
        const std::shared_ptr<const RoundConfigData>& nextRoundConfigData) = 0;
};

class NormalModeRoundFactory final : public IGameplayRoundFactory {
public:
    explicit NormalModeRoundFactory(NormalModeDataFactory& factory) : _factory(factory) {}
    std::shared_ptr<GameplayNormalModeRaceData> CreateNextRaceData(
        const NormalModeDerbyConfigData& currentDerbyConfigData, const RoundConfigData& nextRoundConfigData,
        const std::vector<RewardDataPtr>& previousRoundRewardDataList,
        const GameplayNormalModeRaceData& previousRaceData, int raceCount) override;
    std::shared_ptr<GameplayRoundData> CreateNextRoundData(
        const std::shared_ptr<const RoundConfigData>& nextRoundConfigData) override;

private:
    // Not owned: the set-up factory must outlive this object.
    NormalModeDataFactory& _factory;
};

#pragma once
// Turns a derby's configuration into the derby model: the first round with its play limits and rewards,
// the race with one computer racer per opponent configuration and the player's racer, each racer's horse
// and booster, and the board play on the derby's board; and each next round's race, round and board play
// from the results of the round before. It also schedules the computer racers' moves.
//
// The factory keeps nothing between calls beyond the sources it was made with: the player and derby entry
// (the derby manager), the configuration, and one random source for every draw.
#include <memory>
#include <string>
#include <vector>

#include "data/config/ai/AIConfigData.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/config/derby/RoundConfigData.h"
#include "data/config/reward/RewardData.h"
#include "game/mode/session/INormalModeSetupConfig.h"
#include "game/mode/session/INormalModeSetupRandom.h"
#include "game/mode/session/INormalModeSetupSource.h"
#include "game/mode/session/NormalModeData.h"

class AIRoundBasedBoosterUseConfigData;
class HorseScriptableConfigData;
class RacerStartConfigData;

class NormalModeDataFactory {
public:
    // Fresh boards tried for one that has a move before the last one is kept as it is.
    static constexpr int kMaxBoardAttempts = 10;
    // Further draws for a computer racer's name while another racer of the race has it.
    static constexpr int kMaxNameRedraws = 5;
    // A computer racer's move limit in a round without a move limit.
    static constexpr int kUnlimitedMoveCount = 2147483647;

    NormalModeDataFactory(const INormalModeSetupSource& source, const INormalModeSetupConfig& config,
                          INormalModeSetupRandom& random);

    // The whole derby at its first round: one computer racer per opponent, in order; the player's booster
    // configuration is the active booster item's (or the start settings' kind); derbyCount, the player's
    // count of derbies run, picks the computer racers' bands. None, with the reason logged, when the
    // configuration lacks something the derby needs.
    std::shared_ptr<NormalModeData> CreateNormalModeData(
        const std::shared_ptr<const NormalModeDerbyConfigData>& currentDerbyConfigData,
        const std::vector<std::shared_ptr<const AINormalModeConfigData>>& currentDerbyAIConfigDataList,
        const std::shared_ptr<const BoosterConfigData>& playerBoosterConfigData, int derbyCount);
    // The next round's race: the best-placed computer racers of the previous race go on, with the charge
    // the previous round's rewards give their standings.
    std::shared_ptr<GameplayNormalModeRaceData> CreateNextRaceData(
        const NormalModeDerbyConfigData& currentDerbyConfigData, const RoundConfigData& nextRoundConfigData,
        const std::vector<RewardDataPtr>& previousRoundRewardDataList,
        const GameplayNormalModeRaceData& previousRaceData, int derbyCount);
    std::shared_ptr<GameplayRoundData> CreateNextRoundData(
        const std::shared_ptr<const RoundConfigData>& nextRoundConfigData);
    // The next round's board play on the same board, its tiles dropping in again.
    std::shared_ptr<GameplayMatchData> CreateNextMatchData(const GameplayMatchData& previousMatchData);
    // One computer move, landing after a wait drawn from the racer's range.
    std::shared_ptr<AIMatchData> CreateAIMatchData(const AIConfigData& aiConfigData);

    // What in the configuration would stop a derby from being set up: layouts, racer counts, boards,
    // horses, boosters and names. Each problem is one line naming the record; empty when the derby can be
    // set up. Meant to run once the configuration has loaded.
    static std::vector<std::string> FindConfigurationProblems(
        const std::vector<std::shared_ptr<const DerbyConfigData>>& derbyConfigDataList,
        const std::vector<std::shared_ptr<const AIConfigData>>& aiConfigDataList,
        const INormalModeSetupConfig& config);

private:
    bool IsTutorial() const { return !_source.IsCoreTutorialComplete(); }

    std::shared_ptr<GameplayRoundData> CreateRoundData(
        const std::shared_ptr<const RoundConfigData>& roundConfigData,
        std::shared_ptr<GameplayRoundStateData> roundStateData);
    std::vector<GameplayPlayLimitDataPtr> CreatePlayLimitDataList(const RoundConfigData& roundConfigData);
    // Empty, with the reason logged, when a racer cannot be made.
    std::vector<GameplayRacerDataPtr> CreateRacerDataList(
        const NormalModeDerbyConfigData& derbyConfigData, const RoundConfigData& roundConfigData,
        const std::vector<std::shared_ptr<const AINormalModeConfigData>>& aiConfigDataList,
        const std::shared_ptr<const BoosterConfigData>& playerBoosterConfigData, int derbyCount,
        const std::vector<RewardDataPtr>* previousRoundRewardDataList,
        const GameplayNormalModeRaceData* previousRaceData);
    bool CreateAIRacerDataList(
        std::vector<GameplayRacerDataPtr>& racers, const NormalModeDerbyConfigData& derbyConfigData,
        const RoundConfigData& roundConfigData,
        const std::vector<std::shared_ptr<const AINormalModeConfigData>>& aiConfigDataList, int derbyCount,
        const std::vector<RewardDataPtr>* previousRoundRewardDataList,
        const GameplayNormalModeRaceData* previousRaceData);
    std::shared_ptr<GameplayPlayerRacerData> CreatePlayerRacerData(
        const NormalModeDerbyConfigData& derbyConfigData, const RoundConfigData& roundConfigData,
        const std::shared_ptr<const BoosterConfigData>& playerBoosterConfigData,
        const std::vector<RewardDataPtr>* previousRoundRewardDataList,
        const GameplayNormalModeRaceData* previousRaceData);
    std::shared_ptr<GameplayMatchData> CreateGameplayMatchData(
        MatchState matchState, const std::shared_ptr<const BoardScriptableConfigDataObject>& boardConfigData);
    std::shared_ptr<BoardData> CreateBoardData(
        const std::shared_ptr<const BoardScriptableConfigDataObject>& boardConfigData);
    RaceBoosterDataPtr CreateBoosterData(BoosterType boosterType,
                                         const std::shared_ptr<const BoosterConfigData>& boosterConfigData,
                                         int currentProgress);
    static std::shared_ptr<TravelData> CreateHorseTravelData(
        float horseStamina, const HorseScriptableConfigData& horseScriptableConfigData);
    std::shared_ptr<AIRacerRoundData> CreateAIRacerRoundData(
        const AIRoundBasedBoosterUseConfigData* aiRoundBasedBoosterUseConfigData,
        const RoundConfigData& roundConfigData, int allowedMoveCount);

    BoosterType GetRandomAllowedBoosterType(const AINormalModeConfigData& aiConfigData, int derbyCount);
    std::string GetRandomAppearanceId(const AINormalModeConfigData& aiConfigData,
                                      int requiredOverallHorseRating);
    std::string GetRandomName(const std::vector<std::string>& takenNames);
    // The charge the previous round's reward for that standing gives; 0 without a booster-charge reward.
    static int GetRewardCharge(const std::vector<RewardDataPtr>* rewards, int standing);
    static void LogError(const std::string& text);

    const INormalModeSetupSource& _source;
    const INormalModeSetupConfig& _config;
    INormalModeSetupRandom& _random;
};

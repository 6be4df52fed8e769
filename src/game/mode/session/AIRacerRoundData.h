#pragma once
// A computer racer's moves in one round: how many it may make, how many it has scheduled, on which of them
// it uses its booster, the move still pending and the result of the move that landed.
#include <memory>
#include <string>
#include <vector>

#include "data/config/board/BoardTileScriptableConfigData.h"

// The result of a landed computer move.
class AIBlastData {
public:
    AIBlastData(float blastLength,
                std::shared_ptr<const DefaultBoardTileScriptableConfigData> defaultBoardTileConfigData,
                bool isBlastedByBooster)
        : BlastLength(blastLength),
          DefaultBoardTileConfigData(std::move(defaultBoardTileConfigData)),
          IsBlastedByBooster(isBlastedByBooster) {}

    // How many tiles the move counts as.
    float BlastLength;
    // The plain tile kind it blasted; its distance multiplier scales the travel.
    std::shared_ptr<const DefaultBoardTileScriptableConfigData> DefaultBoardTileConfigData;
    bool IsBlastedByBooster;
};

// A scheduled computer move.
class AIMatchData {
public:
    explicit AIMatchData(float remainingInputDuration) : RemainingInputDuration(remainingInputDuration) {}

    // Seconds until the move lands; it may go below zero by the part of a frame that overshot.
    float RemainingInputDuration;
    std::shared_ptr<AIBlastData> BlastData;

    void DecreaseRemainingInputDuration(float decreaseDuration) {
        RemainingInputDuration -= decreaseDuration;
    }
    void SetBlastData(std::shared_ptr<AIBlastData> blastData) { BlastData = std::move(blastData); }
};

class AIRacerRoundData {
public:
    AIRacerRoundData(std::string roundId, int allowedMoveCount, std::vector<int> useBoosterOnRollCountList)
        : RoundId(std::move(roundId)),
          AllowedMoveCount(allowedMoveCount),
          UseBoosterOnRollCountList(std::move(useBoosterOnRollCountList)) {}

    std::string RoundId;
    int AllowedMoveCount;
    // Moves scheduled so far (counted when scheduled, not when they land).
    int MoveCount = 0;
    // Move numbers, 1 for the round's first move, on which the booster is used instead.
    std::vector<int> UseBoosterOnRollCountList;
    // The pending move, or none.
    std::shared_ptr<AIMatchData> MatchData;
    // No more moves this round.
    bool DidEnd = false;

    void IncreaseMoveCount() { ++MoveCount; }
    void SetMatchData(std::shared_ptr<AIMatchData> matchData) { MatchData = std::move(matchData); }
    void SetDidEnd(bool didEnd) { DidEnd = didEnd; }
};

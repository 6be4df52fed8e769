/*
 * Holds one round's setup, runs down the wait before it starts and tells whether a kind of play
 * limit is switched on. The wait begins at the configured duration and shrinks with each call.
 */
#include "game/mode/session/GameplayRoundData.h"

#include <limits>

// The configuration must not be null. RemainingDurationToStart reads it, so that member has to be
// declared before ConfigData, which takes the pointer over.
GameplayRoundData::GameplayRoundData(::RoundType roundType,
                                     std::shared_ptr<GameplayRoundStateData> roundStateData,
                                     std::vector<GameplayPlayLimitDataPtr> playLimitDataList,
                                     std::vector<RewardDataPtr> rewardDataList,
                                     std::shared_ptr<const RoundConfigData> configData,
                                     const RoundInitialSpawnPointData* initialSpawnPointData)
    : RoundType(roundType),
      StateData(std::move(roundStateData)),
      PlayLimitDataList(std::move(playLimitDataList)),
      RemainingDurationToStart(configData->WaitDurationForRoundStart),
      RewardDataList(std::move(rewardDataList)),
      ConfigData(std::move(configData)),
      InitialSpawnPointData(initialSpawnPointData) {}

float GameplayRoundData::DecreaseRemainingDurationToStart(float duration) {
    RemainingDurationToStart -= duration;
    // An overshoot ends at exactly zero: with 0.5 left and a step of 0.6, the -0.1 becomes 0
    // before followers are told.
    if (RemainingDurationToStart <= std::numeric_limits<float>::denorm_min())
        RemainingDurationToStart = 0;
    framework::ZExtensions::Raise(NextRoundTimerUpdatedEvent, this, framework::ZEventArgs{});
    return RemainingDurationToStart;
}

bool GameplayRoundData::IsPlayLimitActive(PlayLimitType type) const {
    // The first limit of that type decides, by its configuration's switch; the running flag of a
    // time limit is not consulted.
    for (const auto& limit : PlayLimitDataList)
        if (limit && limit->Type() == type)
            return limit->ConfigData->IsActive;
    return false;
}

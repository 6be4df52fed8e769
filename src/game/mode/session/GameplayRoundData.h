#pragma once
// One round of the derby in play: its kind and state, its play limits, the countdown before it starts, its
// rewards by standing (already multiplied by the derby multiplier), its configuration and its racer layout.
// Sprint and elimination rounds carry their own configuration kind.
#include <memory>
#include <vector>

#include "data/config/derby/RoundConfigData.h"
#include "data/config/reward/RewardData.h"
#include "framework/core/ZEvent.h"
#include "game/mode/session/GameplayPlayLimitData.h"
#include "game/mode/session/GameplayStateData.h"
#include "game/mode/session/RoundInitialSpawnPointData.h"

class GameplayRoundData {
public:
    GameplayRoundData(::RoundType roundType, std::shared_ptr<GameplayRoundStateData> roundStateData,
                      std::vector<GameplayPlayLimitDataPtr> playLimitDataList,
                      std::vector<RewardDataPtr> rewardDataList,
                      std::shared_ptr<const RoundConfigData> configData,
                      const RoundInitialSpawnPointData* initialSpawnPointData);
    virtual ~GameplayRoundData() = default;
    GameplayRoundData(const GameplayRoundData&) = delete;
    GameplayRoundData& operator=(const GameplayRoundData&) = delete;

    // Raised on every countdown step.
    framework::ZEvent<GameplayRoundData*, const framework::ZEventArgs&> NextRoundTimerUpdatedEvent;
    ::RoundType RoundType;
    const std::shared_ptr<GameplayRoundStateData> StateData;
    bool DidEnd = false;
    // In configuration order.
    std::vector<GameplayPlayLimitDataPtr> PlayLimitDataList;
    // Seconds.
    float RemainingDurationToStart;
    // Index = standing - 1.
    std::vector<RewardDataPtr> RewardDataList;
    const std::shared_ptr<const RoundConfigData> ConfigData;
    // None for a racer count without a layout.
    const RoundInitialSpawnPointData* InitialSpawnPointData;
    // The derby's end was reported for this round, so it is reported once.
    bool IsSendDerbyFinishedAnalyticEvent = false;

    void EndRound() { DidEnd = true; }
    // Counts down; what is left at or below the smallest positive float is exactly 0. Announced every
    // time, at 0 too.
    float DecreaseRemainingDurationToStart(float duration);
    // The configured activity of the first limit of that kind; false without one.
    bool IsPlayLimitActive(PlayLimitType type) const;

    // The configuration when it is a T, else none.
    template <class T>
    std::shared_ptr<const T> GetConfigData() const {
        return std::dynamic_pointer_cast<const T>(ConfigData);
    }
    // The first limit of that kind when it is a T, else none.
    template <class T>
    std::shared_ptr<T> GetPlayLimitData(PlayLimitType type) const {
        for (const auto& limit : PlayLimitDataList)
            if (limit && limit->Type() == type)
                return std::dynamic_pointer_cast<T>(limit);
        return nullptr;
    }
};

using GameplayRoundDataPtr = std::shared_ptr<GameplayRoundData>;

class GameplayEliminationRoundData final : public GameplayRoundData {
public:
    GameplayEliminationRoundData(std::shared_ptr<GameplayRoundStateData> roundStateData,
                                 std::vector<GameplayPlayLimitDataPtr> playLimitDataList,
                                 std::vector<RewardDataPtr> rewardDataList,
                                 std::shared_ptr<const EliminationRoundConfigData> configData,
                                 const RoundInitialSpawnPointData* initialSpawnPointData)
        : GameplayRoundData(::RoundType::Elimination, std::move(roundStateData), std::move(playLimitDataList),
                            std::move(rewardDataList), configData, initialSpawnPointData) {}

    const EliminationRoundConfigData& TypedConfigData() const {
        return static_cast<const EliminationRoundConfigData&>(*ConfigData);
    }
};

class GameplaySprintRoundData final : public GameplayRoundData {
public:
    GameplaySprintRoundData(std::shared_ptr<GameplayRoundStateData> roundStateData,
                            std::vector<GameplayPlayLimitDataPtr> playLimitDataList,
                            std::vector<RewardDataPtr> rewardDataList,
                            std::shared_ptr<const SprintRoundConfigData> configData,
                            const RoundInitialSpawnPointData* initialSpawnPointData)
        : GameplayRoundData(::RoundType::Sprint, std::move(roundStateData), std::move(playLimitDataList),
                            std::move(rewardDataList), configData, initialSpawnPointData) {}

    const SprintRoundConfigData& TypedConfigData() const {
        return static_cast<const SprintRoundConfigData&>(*ConfigData);
    }
};

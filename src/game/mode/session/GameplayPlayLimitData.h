#pragma once
// A round's move and time limits as they run: the player's remaining moves, the remaining time and whether
// the time runs. The play-limit modules change them; the limit displays follow their events.
#include <memory>

#include "data/config/derby/PlayLimitConfigData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

class GameplayPlayLimitData {
public:
    virtual ~GameplayPlayLimitData() = default;
    GameplayPlayLimitData(const GameplayPlayLimitData&) = delete;
    GameplayPlayLimitData& operator=(const GameplayPlayLimitData&) = delete;

    const std::shared_ptr<const PlayLimitConfigData> ConfigData;
    ::PlayLimitType Type() const { return ConfigData->PlayLimitType; }

protected:
    explicit GameplayPlayLimitData(std::shared_ptr<const PlayLimitConfigData> configData)
        : ConfigData(std::move(configData)) {}
};

using GameplayPlayLimitDataPtr = std::shared_ptr<GameplayPlayLimitData>;

class GameplayPlayLimitMoveData final : public GameplayPlayLimitData {
public:
    explicit GameplayPlayLimitMoveData(std::shared_ptr<const MovePlayLimitConfigData> configData)
        : GameplayPlayLimitData(configData), MoveCount(configData->MoveCount) {}

    framework::ZEvent<GameplayPlayLimitMoveData*, const framework::ZEventArgs&> MoveCountUpdatedEvent;
    // The player's remaining moves.
    int MoveCount;

    const MovePlayLimitConfigData& TypedConfigData() const {
        return static_cast<const MovePlayLimitConfigData&>(*ConfigData);
    }

    // Announced also when the count stays the same.
    void SetMoveCount(int moveCount) {
        MoveCount = moveCount;
        framework::ZExtensions::Raise(MoveCountUpdatedEvent, this, framework::ZEventArgs{});
    }
};

class GameplayPlayLimitTimeData final : public GameplayPlayLimitData {
public:
    explicit GameplayPlayLimitTimeData(std::shared_ptr<const TimePlayLimitConfigData> configData)
        : GameplayPlayLimitData(configData), RemainingTime(static_cast<float>(configData->Duration)) {}

    // Raised on every step of the countdown, so it stays silent when nobody shows the time.
    framework::ZEvent<GameplayPlayLimitTimeData*, const framework::ZEventArgs&> RemainingTimeUpdatedEvent;
    framework::ZEvent<GameplayPlayLimitTimeData*, const framework::ZEventArgs&> TimeActivationUpdatedEvent;
    // Seconds.
    float RemainingTime;
    // The time runs.
    bool IsActive = false;

    const TimePlayLimitConfigData& TypedConfigData() const {
        return static_cast<const TimePlayLimitConfigData&>(*ConfigData);
    }

    void SetRemainingTime(float remainingTime) {
        RemainingTime = remainingTime;
        RemainingTimeUpdatedEvent.Raise(this, framework::ZEventArgs{});
    }
    void SetIsActive(bool isActive) {
        IsActive = isActive;
        framework::ZExtensions::Raise(TimeActivationUpdatedEvent, this, framework::ZEventArgs{});
    }
};

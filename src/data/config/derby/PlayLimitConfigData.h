#pragma once
// A round's play limits: how many moves, or how much time, the player has. A family told apart by
// "PlayLimitType" (written by name); the base cannot be built on its own.
#include <memory>

#include "data/config/derby/DerbyEnums.h"
#include "framework/data/ZJsonFwd.h"

class PlayLimitConfigData {
public:
    virtual ~PlayLimitConfigData() = default;

    ::PlayLimitType PlayLimitType = ::PlayLimitType::Move;
    // The limit applies.
    bool IsActive = false;

    virtual void ToJson(framework::Json& j) const;

protected:
    PlayLimitConfigData(::PlayLimitType playLimitType, bool isActive)
        : PlayLimitType(playLimitType), IsActive(isActive) {}
};

class MovePlayLimitConfigData final : public PlayLimitConfigData {
public:
    // The kind is always Move, whatever playLimitType says.
    MovePlayLimitConfigData(::PlayLimitType playLimitType, bool isActive, int moveCount);

    // Moves allowed in the round.
    int MoveCount = 0;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<MovePlayLimitConfigData> FromJson(const framework::Json& j);
};

class TimePlayLimitConfigData final : public PlayLimitConfigData {
public:
    // The kind is always Time, whatever playLimitType says.
    TimePlayLimitConfigData(::PlayLimitType playLimitType, bool isActive,
                            ::TimePlayLimitType timePlayLimitType, int duration);

    // Written as a number.
    ::TimePlayLimitType TimePlayLimitType = ::TimePlayLimitType::Default;
    // Seconds.
    int Duration = 0;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<TimePlayLimitConfigData> FromJson(const framework::Json& j);
};

using PlayLimitConfigDataPtr = std::shared_ptr<PlayLimitConfigData>;

void to_json(framework::Json& j, const PlayLimitConfigData& limit);

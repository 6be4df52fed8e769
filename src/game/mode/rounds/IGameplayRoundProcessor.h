#pragma once
// The rules of one round as the round module drives them. One processor per round, chosen by the round's
// kind.
#include <map>

#include "data/config/derby/DerbyEnums.h"
#include "game/mode/rounds/PlayLimitEventArgs.h"

using RoundProcessorEvent = framework::ZEvent<void*, const framework::ZEventArgs&>;

class IGameplayRoundProcessor {
public:
    virtual ~IGameplayRoundProcessor() = default;

    virtual PlayLimitEvent<MoveReachedZeroEventArgs>& MoveReachedZeroEvent() = 0;
    virtual PlayLimitEvent<TimeReachedZeroEventArgs>& TimeReachedZeroEvent() = 0;
    virtual RoundProcessorEvent& RoundStartedEvent() = 0;
    virtual RoundProcessorEvent& RoundFinishedEvent() = 0;

    virtual void Build() = 0;
    virtual void Init() = 0;
    // Also safe on a processor that was built but never initialised.
    virtual void DeInit() = 0;
    virtual void BeginRound() = 0;
    virtual bool AllowNextRoundCycle() = 0;
    virtual void AllRacersReachedMoveLimit() = 0;
    virtual void RacerFinishedRace(int finishedRacerCount) = 0;
    virtual void AllRacersFinishedRace() = 0;
    // The round's limits, whether or not their configuration is active; empty without limits.
    virtual std::map<PlayLimitType, float> GetRemainingPlayLimitInfo() = 0;
    virtual void ProcessMove() = 0;
    virtual bool IsPlayLimitReached(PlayLimitType type) = 0;
    virtual bool IsPlayLimitActive(PlayLimitType type) = 0;
};

#pragma once
// What the move and time modules tell the round when the player's limits change.
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

struct MoveIncreasedEventArgs : framework::ZEventArgs {
    MoveIncreasedEventArgs(int currentMove, int increasedValue)
        : CurrentMove(currentMove), IncreasedValue(increasedValue) {}
    // The count after the change.
    int CurrentMove;
    int IncreasedValue;
};

struct MoveDecreasedEventArgs : framework::ZEventArgs {
    MoveDecreasedEventArgs(int currentMove, int decreasedValue)
        : CurrentMove(currentMove), DecreasedValue(decreasedValue) {}
    int CurrentMove;
    // The moves actually taken: never more than there were.
    int DecreasedValue;
};

struct MoveReachedZeroEventArgs : framework::ZEventArgs {};
struct TimeReachedZeroEventArgs : framework::ZEventArgs {};

struct TimeUpdatedEventArgs : framework::ZEventArgs {
    explicit TimeUpdatedEventArgs(int remainingTime) : RemainingTime(remainingTime) {}
    // Whole seconds, rounded up.
    int RemainingTime;
};

template <class TArgs>
using PlayLimitEvent = framework::ZEvent<void*, const TArgs&>;

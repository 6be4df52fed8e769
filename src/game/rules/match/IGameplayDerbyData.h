#pragma once
// The derby being played, as the player's side of the board reads it. The game mode implements it: it
// owns the rounds, their match data and the racers.
#include <memory>

#include "framework/core/ZEvent.h"
#include "game/rules/boosters/IGameplayBoosterData.h"
#include "game/rules/match/GameplayMatchRecord.h"

class IGameplayDerbyData {
public:
    virtual ~IGameplayDerbyData() = default;
    // The current round's match data and the booster of the player's racer in the current race.
    virtual std::shared_ptr<GameplayMatchRecord> CurrentMatchData() const = 0;
    virtual std::shared_ptr<IGameplayBoosterData> PlayerBoosterData() const = 0;
    // The current round is InProgress or LastChance.
    virtual bool IsRoundRunning() const = 0;
    // The derby's game state is Play.
    virtual bool IsGameInPlay() const = 0;
    // The current race has ended.
    virtual bool IsRaceEnded() const = 0;
    // Raised on every change of the derby's game state.
    virtual framework::ZEvent<>& GameStateChangedEvent() = 0;
};

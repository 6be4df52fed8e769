#pragma once
// The holders of the derby's state machines. Each holds one state and announces every ChangeState, also
// one that sets the state it already had: followers re-read the state instead of tracking changes. The
// holders neither compare nor log; the one operation of the owner that changes a state logs it. (The
// board play's MatchState lives in the board rules' match record, which behaves the same way.)
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "game/mode/session/GameModeStates.h"

struct GameStateChangedEventArgs : framework::ZEventArgs {
    explicit GameStateChangedEventArgs(GameState state) : State(state) {}
    GameState State;
};

struct GameplayRoundStateChangedEventArgs : framework::ZEventArgs {
    explicit GameplayRoundStateChangedEventArgs(RoundState state) : State(state) {}
    RoundState State;
};

struct GameplayRaceStateChangedEventArgs : framework::ZEventArgs {
    explicit GameplayRaceStateChangedEventArgs(RaceState state) : State(state) {}
    RaceState State;
};

class GameStateData {
public:
    explicit GameStateData(GameState state) : State(state) {}
    GameStateData(const GameStateData&) = delete;
    GameStateData& operator=(const GameStateData&) = delete;

    framework::ZEvent<GameStateData*, const GameStateChangedEventArgs&> NormalModeStateChangedEvent;
    GameState State;

    void ChangeState(GameState state) {
        State = state;
        framework::ZExtensions::Raise(NormalModeStateChangedEvent, this, GameStateChangedEventArgs(state));
    }
};

class GameplayRoundStateData {
public:
    explicit GameplayRoundStateData(RoundState state) : State(state) {}
    GameplayRoundStateData(const GameplayRoundStateData&) = delete;
    GameplayRoundStateData& operator=(const GameplayRoundStateData&) = delete;

    framework::ZEvent<GameplayRoundStateData*, const GameplayRoundStateChangedEventArgs&>
        RoundStateChangedEvent;
    RoundState State;

    void ChangeState(RoundState state) {
        State = state;
        framework::ZExtensions::Raise(RoundStateChangedEvent, this,
                                      GameplayRoundStateChangedEventArgs(state));
    }
};

class GameplayRaceStateData {
public:
    explicit GameplayRaceStateData(RaceState state) : State(state) {}
    GameplayRaceStateData(const GameplayRaceStateData&) = delete;
    GameplayRaceStateData& operator=(const GameplayRaceStateData&) = delete;

    framework::ZEvent<GameplayRaceStateData*, const GameplayRaceStateChangedEventArgs&> RaceStateChangedEvent;
    RaceState State;

    void ChangeState(RaceState state) {
        State = state;
        framework::ZExtensions::Raise(RaceStateChangedEvent, this, GameplayRaceStateChangedEventArgs(state));
    }
};

/*
 * Gives three state enums a text form that comes from data and not from a switch. Each enum is
 * paired with a specialisation of the framework's enum table that lists its values beside their
 * names, and the ToString overloads at the end hand a state to the codec that works on such
 * tables.
 */
#pragma once
// The state machines of a derby in play: the derby as a whole, each round and each race. The board play's
// own machine (MatchState) belongs to the board rules.
#include <string_view>

#include "framework/core/ZEnum.h"
#include "game/rules/match/MatchState.h"

enum class GameState { None = 0, Matchmaking = 1, Play = 2, End = 3 };
// Begin is the countdown before the start.
enum class RoundState { None = 0, Begin = 1, InProgress = 2, LastChance = 3, FastForward = 4, End = 5 };
enum class RaceState { None = 0, Begin = 1, InProgress = 2, End = 3 };

// The specialisation has to be declared before any code makes the compiler instantiate the table
// for GameState.
template <>
struct framework::ZEnumTable<GameState> {
    static constexpr ZEnumEntry<GameState> entries[] = {{GameState::None, "None"},
                                                        {GameState::Matchmaking, "Matchmaking"},
                                                        {GameState::Play, "Play"},
                                                        {GameState::End, "End"}};
};

template <>
struct framework::ZEnumTable<RoundState> {
    // The six rows match the six values of RoundState. The compiler does not compare the two, so a
    // value added to the enum needs its own row here.
    static constexpr ZEnumEntry<RoundState> entries[] = {{RoundState::None, "None"},
                                                         {RoundState::Begin, "Begin"},
                                                         {RoundState::InProgress, "InProgress"},
                                                         {RoundState::LastChance, "LastChance"},
                                                         {RoundState::FastForward, "FastForward"},
                                                         {RoundState::End, "End"}};
};

template <>
struct framework::ZEnumTable<RaceState> {
    static constexpr ZEnumEntry<RaceState> entries[] = {{RaceState::None, "None"},
                                                        {RaceState::Begin, "Begin"},
                                                        {RaceState::InProgress, "InProgress"},
                                                        {RaceState::End, "End"}};
};

std::string_view ToString(GameState state);
std::string_view ToString(RoundState state);
std::string_view ToString(RaceState state);

#pragma once
// Enumerations of the derby and computer-racer configuration, with the name tables their JSON uses.
#include "framework/data/EnumCodec.h"

enum class GameMode { Normal = 0, Rush = 1 };
enum class DerbyMode { Sprint = 0, GrandPrix = 1, Stake = 2, Furlong = 3 };
enum class EnvironmentType { Day = 0, Sand = 1, Dawn = 2, Night = 3 };
enum class RacerType { Player = 0, AI = 1 };
enum class RoundType { Default = 0, Elimination = 1, Sprint = 2 };
enum class PlayLimitType { Move = 0, Time = 1 };
// Default: the time runs from the round's start; LastChance: only while the round is in its last chance.
enum class TimePlayLimitType { Default = 0, LastChance = 1 };
enum class Difficulty { VeryEasy = 0, Easy = 1, Normal = 2, Hard = 3, VeryHard = 4 };

inline constexpr framework::EnumEntry<GameMode> kGameModeNames[] = {{GameMode::Normal, "Normal"},
                                                                    {GameMode::Rush, "Rush"}};
constexpr framework::EnumTable<GameMode> EnumTableOf(GameMode) {
    return {"GameMode", kGameModeNames};
}

inline constexpr framework::EnumEntry<DerbyMode> kDerbyModeNames[] = {{DerbyMode::Sprint, "Sprint"},
                                                                      {DerbyMode::GrandPrix, "GrandPrix"},
                                                                      {DerbyMode::Stake, "Stake"},
                                                                      {DerbyMode::Furlong, "Furlong"}};
constexpr framework::EnumTable<DerbyMode> EnumTableOf(DerbyMode) {
    return {"DerbyMode", kDerbyModeNames};
}

inline constexpr framework::EnumEntry<EnvironmentType> kEnvironmentTypeNames[] = {
    {EnvironmentType::Day, "Day"},
    {EnvironmentType::Sand, "Sand"},
    {EnvironmentType::Dawn, "Dawn"},
    {EnvironmentType::Night, "Night"}};
constexpr framework::EnumTable<EnvironmentType> EnumTableOf(EnvironmentType) {
    return {"EnvironmentType", kEnvironmentTypeNames};
}

inline constexpr framework::EnumEntry<RacerType> kRacerTypeNames[] = {{RacerType::Player, "Player"},
                                                                      {RacerType::AI, "AI"}};
constexpr framework::EnumTable<RacerType> EnumTableOf(RacerType) {
    return {"RacerType", kRacerTypeNames};
}

inline constexpr framework::EnumEntry<RoundType> kRoundTypeNames[] = {
    {RoundType::Default, "Default"}, {RoundType::Elimination, "Elimination"}, {RoundType::Sprint, "Sprint"}};
constexpr framework::EnumTable<RoundType> EnumTableOf(RoundType) {
    return {"RoundType", kRoundTypeNames};
}

inline constexpr framework::EnumEntry<PlayLimitType> kPlayLimitTypeNames[] = {{PlayLimitType::Move, "Move"},
                                                                              {PlayLimitType::Time, "Time"}};
constexpr framework::EnumTable<PlayLimitType> EnumTableOf(PlayLimitType) {
    return {"PlayLimitType", kPlayLimitTypeNames};
}

inline constexpr framework::EnumEntry<TimePlayLimitType> kTimePlayLimitTypeNames[] = {
    {TimePlayLimitType::Default, "Default"}, {TimePlayLimitType::LastChance, "LastChance"}};
constexpr framework::EnumTable<TimePlayLimitType> EnumTableOf(TimePlayLimitType) {
    return {"TimePlayLimitType", kTimePlayLimitTypeNames};
}

inline constexpr framework::EnumEntry<Difficulty> kDifficultyNames[] = {{Difficulty::VeryEasy, "VeryEasy"},
                                                                        {Difficulty::Easy, "Easy"},
                                                                        {Difficulty::Normal, "Normal"},
                                                                        {Difficulty::Hard, "Hard"},
                                                                        {Difficulty::VeryHard, "VeryHard"}};
constexpr framework::EnumTable<Difficulty> EnumTableOf(Difficulty) {
    return {"Difficulty", kDifficultyNames};
}

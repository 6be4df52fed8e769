/*
 * Fixes the number of each enumerator and, for the kinds that JSON stores, pairs it with a text.
 * The config classes hold the enum values, and their JSON functions go through ZJson, which writes
 * a value by name or by number as the calling class chooses. DerbyFinishType has no table here.
 * Numbers and texts both end up in data, so changing either breaks texts already written with the
 * old one.
 */
#pragma once
// Enumerations of the derby and computer-racer configuration, with the name tables their JSON uses.
#include "framework/core/ZEnum.h"

enum class GameMode { Normal = 0, Rush = 1 };
// The mode selects a horse's carrot consumption and the list a random racer mix is drawn from.
enum class DerbyMode { Sprint = 0, GrandPrix = 1, Stake = 2, Furlong = 3 };
enum class EnvironmentType { Day = 0, Sand = 1, Dawn = 2, Night = 3 };
enum class RacerType { Player = 0, AI = 1 };
// The Elimination and Sprint kinds have round classes of their own, which set this value
// themselves and add one member each.
enum class RoundType { Default = 0, Elimination = 1, Sprint = 2 };
enum class PlayLimitType { Move = 0, Time = 1 };
// Default: the time runs from the round's start; LastChance: only while the round is in its last chance.
enum class TimePlayLimitType { Default = 0, LastChance = 1 };
// How a derby ended for the player.
enum class DerbyFinishType { Finished = 0, Eliminated = 1, Quit = 2 };
// These names serve as the member names of a mix's DifficultyAICount table.
enum class Difficulty { VeryEasy = 0, Easy = 1, Normal = 2, Hard = 3, VeryHard = 4 };

// A specialisation like this must be visible before the first use that would instantiate the
// general template, which is why the tables sit beside the enums.
template <>
struct framework::ZEnumTable<GameMode> {
    static constexpr ZEnumEntry<GameMode> entries[] = {{GameMode::Normal, "Normal"},
                                                       {GameMode::Rush, "Rush"}};
};

template <>
struct framework::ZEnumTable<DerbyMode> {
    // Each entry pairs a value with its text, so a new mode needs an entry here as well as an
    // enumerator.
    static constexpr ZEnumEntry<DerbyMode> entries[] = {{DerbyMode::Sprint, "Sprint"},
                                                        {DerbyMode::GrandPrix, "GrandPrix"},
                                                        {DerbyMode::Stake, "Stake"},
                                                        {DerbyMode::Furlong, "Furlong"}};
};

template <>
struct framework::ZEnumTable<EnvironmentType> {
    static constexpr ZEnumEntry<EnvironmentType> entries[] = {{EnvironmentType::Day, "Day"},
                                                              {EnvironmentType::Sand, "Sand"},
                                                              {EnvironmentType::Dawn, "Dawn"},
                                                              {EnvironmentType::Night, "Night"}};
};

template <>
struct framework::ZEnumTable<RacerType> {
    static constexpr ZEnumEntry<RacerType> entries[] = {{RacerType::Player, "Player"}, {RacerType::AI, "AI"}};
};

template <>
struct framework::ZEnumTable<RoundType> {
    static constexpr ZEnumEntry<RoundType> entries[] = {{RoundType::Default, "Default"},
                                                        {RoundType::Elimination, "Elimination"},
                                                        {RoundType::Sprint, "Sprint"}};
};

template <>
struct framework::ZEnumTable<PlayLimitType> {
    static constexpr ZEnumEntry<PlayLimitType> entries[] = {{PlayLimitType::Move, "Move"},
                                                            {PlayLimitType::Time, "Time"}};
};

template <>
struct framework::ZEnumTable<TimePlayLimitType> {
    // The time limit writes this kind by number, so its JSON holds 0 or 1 rather than these texts.
    static constexpr ZEnumEntry<TimePlayLimitType> entries[] = {
        {TimePlayLimitType::Default, "Default"}, {TimePlayLimitType::LastChance, "LastChance"}};
};

template <>
struct framework::ZEnumTable<Difficulty> {
    static constexpr ZEnumEntry<Difficulty> entries[] = {{Difficulty::VeryEasy, "VeryEasy"},
                                                         {Difficulty::Easy, "Easy"},
                                                         {Difficulty::Normal, "Normal"},
                                                         {Difficulty::Hard, "Hard"},
                                                         {Difficulty::VeryHard, "VeryHard"}};
};

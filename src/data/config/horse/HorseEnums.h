/*
 * Defines the horse enumerations and, for each, a compile-time table pairing its values with
 * names. Each table is a specialization chosen by the enumeration's type, and its strings are what
 * the JSON holds, so a new enumerator needs a row as well and a changed string no longer matches
 * existing data.
 */
#pragma once
// Enumerations of the horse records, with the name tables their JSON uses.
#include "framework/core/ZEnum.h"

// Starts at 1, so a zero-initialized HorseClass matches no enumerator.
enum class HorseClass { Class1 = 1, Class2 = 2, Class3 = 3, Class4 = 4 };
// Keys the initial conditions in HorseConfigDataRepository, where the rarity of each horse other
// than the starting one is expected to have an entry.
enum class Rarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
enum class HorseStatType { Speed = 0, Acceleration = 1, Durability = 2 };
// A horse's form, from its stamina.
enum class HorseStatusType { VeryGood = 0, Good = 1, Normal = 2, Bad = 3, VeryBad = 4 };
// CalculateHorseStamina looks for Carrot and passes over anything else, so another condition added
// here would not count as stamina.
enum class HorseConditionType { Carrot = 0 };

// The array's length follows from its rows, so adding one needs no count changed.
template <>
struct framework::ZEnumTable<HorseClass> {
    static constexpr ZEnumEntry<HorseClass> entries[] = {{HorseClass::Class1, "Class1"},
                                                         {HorseClass::Class2, "Class2"},
                                                         {HorseClass::Class3, "Class3"},
                                                         {HorseClass::Class4, "Class4"}};
};

template <>
struct framework::ZEnumTable<Rarity> {
    static constexpr ZEnumEntry<Rarity> entries[] = {{Rarity::Common, "Common"},
                                                     {Rarity::Rare, "Rare"},
                                                     {Rarity::Epic, "Epic"},
                                                     {Rarity::Legendary, "Legendary"}};
};

template <>
struct framework::ZEnumTable<HorseStatType> {
    static constexpr ZEnumEntry<HorseStatType> entries[] = {{HorseStatType::Speed, "Speed"},
                                                            {HorseStatType::Acceleration, "Acceleration"},
                                                            {HorseStatType::Durability, "Durability"}};
};

// These names key the stamina bands and also mark the slot machine's weights, so changing one
// affects both configurations.
template <>
struct framework::ZEnumTable<HorseStatusType> {
    static constexpr ZEnumEntry<HorseStatusType> entries[] = {{HorseStatusType::VeryGood, "VeryGood"},
                                                              {HorseStatusType::Good, "Good"},
                                                              {HorseStatusType::Normal, "Normal"},
                                                              {HorseStatusType::Bad, "Bad"},
                                                              {HorseStatusType::VeryBad, "VeryBad"}};
};

template <>
struct framework::ZEnumTable<HorseConditionType> {
    static constexpr ZEnumEntry<HorseConditionType> entries[] = {{HorseConditionType::Carrot, "Carrot"}};
};

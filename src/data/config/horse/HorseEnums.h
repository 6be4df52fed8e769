#pragma once
// Enumerations of the horse records, with the name tables their JSON uses.
#include "framework/data/EnumCodec.h"

enum class HorseClass { Class1 = 1, Class2 = 2, Class3 = 3, Class4 = 4 };
enum class Rarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
enum class HorseStatType { Speed = 0, Acceleration = 1, Durability = 2 };
// A horse's form, from its stamina.
enum class HorseStatusType { VeryGood = 0, Good = 1, Normal = 2, Bad = 3, VeryBad = 4 };
enum class HorseConditionType { Carrot = 0 };

inline constexpr framework::EnumEntry<HorseClass> kHorseClassNames[] = {{HorseClass::Class1, "Class1"},
                                                                        {HorseClass::Class2, "Class2"},
                                                                        {HorseClass::Class3, "Class3"},
                                                                        {HorseClass::Class4, "Class4"}};
constexpr framework::EnumTable<HorseClass> EnumTableOf(HorseClass) {
    return {"HorseClass", kHorseClassNames};
}

inline constexpr framework::EnumEntry<Rarity> kRarityNames[] = {{Rarity::Common, "Common"},
                                                                {Rarity::Rare, "Rare"},
                                                                {Rarity::Epic, "Epic"},
                                                                {Rarity::Legendary, "Legendary"}};
constexpr framework::EnumTable<Rarity> EnumTableOf(Rarity) {
    return {"Rarity", kRarityNames};
}

inline constexpr framework::EnumEntry<HorseStatType> kHorseStatTypeNames[] = {
    {HorseStatType::Speed, "Speed"},
    {HorseStatType::Acceleration, "Acceleration"},
    {HorseStatType::Durability, "Durability"}};
constexpr framework::EnumTable<HorseStatType> EnumTableOf(HorseStatType) {
    return {"HorseStatType", kHorseStatTypeNames};
}

inline constexpr framework::EnumEntry<HorseStatusType> kHorseStatusTypeNames[] = {
    {HorseStatusType::VeryGood, "VeryGood"},
    {HorseStatusType::Good, "Good"},
    {HorseStatusType::Normal, "Normal"},
    {HorseStatusType::Bad, "Bad"},
    {HorseStatusType::VeryBad, "VeryBad"}};
constexpr framework::EnumTable<HorseStatusType> EnumTableOf(HorseStatusType) {
    return {"HorseStatusType", kHorseStatusTypeNames};
}

inline constexpr framework::EnumEntry<HorseConditionType> kHorseConditionTypeNames[] = {
    {HorseConditionType::Carrot, "Carrot"}};
constexpr framework::EnumTable<HorseConditionType> EnumTableOf(HorseConditionType) {
    return {"HorseConditionType", kHorseConditionTypeNames};
}

#pragma once
// Enumerations of the economy configuration, with the name tables their JSON uses.
#include "framework/data/EnumCodec.h"

enum class CurrencyType { Gold = 0 };
enum class EnergyType { Slot = 0 };
// The outcomes of a slot spin.
enum class SlotResultType { HorseCondition = 0, Energy = 1, SoftCurrency = 2, Lose = 3 };

inline constexpr framework::EnumEntry<CurrencyType> kCurrencyTypeNames[] = {{CurrencyType::Gold, "Gold"}};
constexpr framework::EnumTable<CurrencyType> EnumTableOf(CurrencyType) {
    return {"CurrencyType", kCurrencyTypeNames};
}

inline constexpr framework::EnumEntry<EnergyType> kEnergyTypeNames[] = {{EnergyType::Slot, "Slot"}};
constexpr framework::EnumTable<EnergyType> EnumTableOf(EnergyType) {
    return {"EnergyType", kEnergyTypeNames};
}

inline constexpr framework::EnumEntry<SlotResultType> kSlotResultTypeNames[] = {
    {SlotResultType::HorseCondition, "HorseCondition"},
    {SlotResultType::Energy, "Energy"},
    {SlotResultType::SoftCurrency, "SoftCurrency"},
    {SlotResultType::Lose, "Lose"}};
constexpr framework::EnumTable<SlotResultType> EnumTableOf(SlotResultType) {
    return {"SlotResultType", kSlotResultTypeNames};
}

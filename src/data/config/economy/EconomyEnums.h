#pragma once
// Enumerations of the economy configuration, with the name tables their JSON uses.
#include "framework/core/ZEnum.h"

enum class CurrencyType { Gold = 0 };
enum class EnergyType { Slot = 0 };
// The outcomes of a slot spin.
enum class SlotResultType { HorseCondition = 0, Energy = 1, SoftCurrency = 2, Lose = 3 };

template <>
struct framework::ZEnumTable<CurrencyType> {
    static constexpr ZEnumEntry<CurrencyType> entries[] = {{CurrencyType::Gold, "Gold"}};
};

template <>
struct framework::ZEnumTable<EnergyType> {
    static constexpr ZEnumEntry<EnergyType> entries[] = {{EnergyType::Slot, "Slot"}};
};

template <>
struct framework::ZEnumTable<SlotResultType> {
    static constexpr ZEnumEntry<SlotResultType> entries[] = {
        {SlotResultType::HorseCondition, "HorseCondition"},
        {SlotResultType::Energy, "Energy"},
        {SlotResultType::SoftCurrency, "SoftCurrency"},
        {SlotResultType::Lose, "Lose"}};
};

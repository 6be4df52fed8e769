#pragma once
// The debug options panel's actions on the player's gold, energy and horses, as the panel's option list
// calls them: each does nothing until the application managers are all up, the energy actions also ask
// the energy manager first, and edited values (an unknown horse id, a negative amount) are passed on
// for the managers to judge.
#include <string>

#include "data/config/economy/EconomyEnums.h"
#include "data/config/horse/HorseEnums.h"

struct ManagerDebugActions {
    // The manager container exists and every manager has launched.
    static bool IsAppManagersActive();

    // "Currency: Increase", "Currency: Decrease", "Currency: Update": animated.
    static void IncreaseCurrency(CurrencyType currencyType, int currencyAmount);
    static void DecreaseCurrency(CurrencyType currencyType, int currencyAmount);
    static void UpdateCurrency(CurrencyType currencyType, int currencyAmount);
    // "Energy: Increase" and "Energy: Decrease" only where the energy manager allows them; "Energy:
    // Update" always. Animated.
    static void IncreaseEnergy(EnergyType energyType, int energyAmount);
    static void DecreaseEnergy(EnergyType energyType, int energyAmount);
    static void UpdateEnergy(EnergyType energyType, int energyAmount);
    // "Unlock Horse", "IncreaseCondition" (animated), "DecreaseCondition".
    static void UnlockHorse(const std::string& horseId);
    static void IncreaseCondition(HorseConditionType condition, int value);
    static void DecreaseCondition(HorseConditionType condition, int value);
};

#pragma once
// An amount of one currency: the player's balance, the price of a store item and the payload of a
// currency reward.
#include "data/config/economy/EconomyEnums.h"
#include "framework/data/ZJsonFwd.h"

class CurrencyData {
public:
    CurrencyData() = default;
    CurrencyData(CurrencyType type, int value) : Type(type), Value(value) {}

    // Written by name.
    CurrencyType Type = CurrencyType::Gold;
    int Value = 0;

    // Adds without a floor: a negative amount may take the value below 0. A sum beyond the 32-bit
    // range stops at its end instead of wrapping, so a rich player never turns poor.
    void IncreaseValue(int amount);
    // Never below 0.
    void DecreaseValue(int amount);
    // Never below 0.
    void UpdateValue(int value);

    bool operator==(const CurrencyData&) const = default;
};

void to_json(framework::Json& j, const CurrencyData& currency);
void from_json(const framework::Json& j, CurrencyData& currency);

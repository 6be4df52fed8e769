#pragma once
// The amount of a currency a player starts with.
#include <memory>

#include "data/config/economy/EconomyEnums.h"
#include "framework/data/ZJsonFwd.h"

class CurrencyConfigData {
public:
    // Written by name.
    CurrencyType Type = CurrencyType::Gold;
    // Used when the saved balances lack the currency.
    int InitialValue = 0;
};

void to_json(framework::Json& j, const CurrencyConfigData& currency);
void from_json(const framework::Json& j, CurrencyConfigData& currency);

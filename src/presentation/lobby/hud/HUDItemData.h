#pragma once
// The value records of the heads-up display's counters. Each keeps the real value as last reported
// (CurrentValue) apart from the value on screen (PreviousValue), which only a count moves towards it.
#include "data/config/economy/EconomyEnums.h"

class CurrencyHUDItemData {
public:
    CurrencyHUDItemData(CurrencyType type, int currentValue, int previousValue)
        : Type(type), CurrentValue(currentValue), PreviousValue(previousValue) {}

    CurrencyType Type;
    int CurrentValue;
    int PreviousValue;

    int UpdateCurrentValue(int value) { return CurrentValue = value; }
    int UpdatePreviousValue(int value) { return PreviousValue = value; }
};

class EnergyHUDItemData {
public:
    EnergyHUDItemData(::EnergyType type, int currentValue, int previousValue)
        : EnergyType(type), CurrentValue(currentValue), PreviousValue(previousValue) {}

    ::EnergyType EnergyType;
    int CurrentValue;
    int PreviousValue;

    int UpdateCurrentValue(int value) { return CurrentValue = value; }
    int UpdatePreviousValue(int value) { return PreviousValue = value; }
};

class TrophyHUDItemData {
public:
    TrophyHUDItemData(int currentValue, int previousValue)
        : CurrentValue(currentValue), PreviousValue(previousValue) {}

    // The total trophy count.
    int CurrentValue;
    int PreviousValue;

    int UpdateCurrentValue(int value) { return CurrentValue = value; }
    int UpdatePreviousValue(int value) { return PreviousValue = value; }
};

#pragma once
// One condition of a horse (its carrots): a value kept inside a range by the three changing operations.
#include "data/config/MinMaxComponent.h"
#include "data/config/horse/HorseEnums.h"
#include "framework/data/ZJsonFwd.h"

class HorseConditionData {
public:
    HorseConditionData() = default;
    HorseConditionData(HorseConditionType horseConditionType, int value, MinMaxComponent valueLimit)
        : Condition(horseConditionType), Value(value), ValueLimit(valueLimit) {}

    // Written by name.
    HorseConditionType Condition = HorseConditionType::Carrot;
    // For Carrot, the horse's stamina.
    int Value = 0;
    MinMaxComponent ValueLimit;

    // Adds, then caps at the upper bound (cut to an integer toward zero). A value below the range stays
    // below it.
    void IncreaseValue(int amount);
    // Subtracts, then raises to the lower bound. A value above the range stays above it.
    void DecreaseValue(int amount);
    // Sets, then raises to the lower bound or, failing that, caps at the upper one.
    void UpdateValue(int value);

    bool operator==(const HorseConditionData&) const = default;
};

void to_json(framework::Json& j, const HorseConditionData& condition);
void from_json(const framework::Json& j, HorseConditionData& condition);

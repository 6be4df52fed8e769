#pragma once
// The player's energy of one kind and the moment its refill clock last started. The energy manager runs
// the clock; the configuration of the kind is linked when the collection loads.
#include <memory>

#include "data/config/economy/EconomyEnums.h"
#include "data/config/economy/EnergyConfigData.h"
#include "framework/core/ZEvent.h"
#include "framework/data/UtcDateTime.h"
#include "framework/data/ZJsonFwd.h"

struct EnergyDataUpdatedEventArgs {
    // The value after the change.
    int EnergyValue = 0;
};

class EnergyData {
public:
    using EnergyDataUpdatedEventHandler = framework::ZEvent<EnergyData*, const EnergyDataUpdatedEventArgs&>;

    EnergyData() = default;
    EnergyData(EnergyType type, int value, framework::UtcDateTime refillStartDate)
        : Type(type), Value(value), RefillStartDate(refillStartDate) {}
    EnergyData(const EnergyData&) = delete;
    EnergyData& operator=(const EnergyData&) = delete;

    // Written by name.
    EnergyType Type = EnergyType::Slot;
    int Value = 0;
    // A new record starts at the earliest date-time, written without a zone.
    framework::UtcDateTime RefillStartDate;
    // Linked when the collection loads (not in JSON); none for a kind that is not configured, whose
    // refill and full test then answer "never" and "not full".
    std::shared_ptr<const EnergyConfigData> Config;

    // Raised after every change of Value.
    EnergyDataUpdatedEventHandler EnergyDataUpdatedEvent;

    // RefillStartDate plus the configured refill period.
    framework::UtcDateTime NextFillDate() const;
    // Now, in UTC.
    framework::UtcDateTime RefDateTime() const { return framework::UtcDateTime::UtcNow(); }
    bool IsEnergyFull() const;

    // Adds without a floor or the maximum (a sum beyond the 32-bit range stops at its end).
    void IncreaseValue(int amount);
    // Never below 0.
    void DecreaseValue(int amount);
    // Never below 0.
    void UpdateValue(int value);
    // Raises nothing.
    void UpdateRefillStartDate(framework::UtcDateTime date) { RefillStartDate = date; }

private:
    void RaiseUpdated();
};

void to_json(framework::Json& j, const EnergyData& energy);
void from_json(const framework::Json& j, EnergyData& energy);

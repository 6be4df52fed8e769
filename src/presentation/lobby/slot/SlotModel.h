#pragma once
// The slot machine's record: the machine's state as the slot manager holds it, the player's slot
// energy, the energy the display is heading for and the energy it shows now (counted towards the
// former), the chosen stake and the refill countdown the display shows now.
#include <memory>

#include "data/save/economy/EnergyData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "managers/slot/SlotData.h"

class SlotModelData : public framework::ZModelData {
public:
    SlotModelData(std::shared_ptr<::SlotData> slotData, std::shared_ptr<EnergyData> slotEnergyData,
                  int energyCurrentValue, int energyPreviousValue, int energyPreviousRemainingTime,
                  int energySpentMultiplierCurrentIndex)
        : SlotData(std::move(slotData)),
          SlotEnergyData(std::move(slotEnergyData)),
          EnergyCurrentValue(energyCurrentValue),
          EnergyPreviousValue(energyPreviousValue),
          EnergySpentMultiplierCurrentIndex(energySpentMultiplierCurrentIndex),
          EnergyPreviousRemainingTime(energyPreviousRemainingTime) {}

    std::shared_ptr<::SlotData> SlotData;
    std::shared_ptr<EnergyData> SlotEnergyData;
    int EnergyCurrentValue;
    int EnergyPreviousValue;
    int EnergySpentMultiplierCurrentIndex;
    // Whole seconds.
    int EnergyPreviousRemainingTime;

    int UpdateCurrentEnergyValue(int value) { return EnergyCurrentValue = value; }
    int UpdatePreviousEnergyValue(int value) { return EnergyPreviousValue = value; }
    int UpdatePreviousEnergyRemainingTime(int value) { return EnergyPreviousRemainingTime = value; }
    int UpdateCurrentEnergySpentMultiplierIndex(int value) {
        return EnergySpentMultiplierCurrentIndex = value;
    }
};

class SlotModel : public framework::ZModel<SlotModelData> {
public:
    using ZModel::ZModel;
    const std::shared_ptr<::SlotData>& SlotData() const { return Data->SlotData; }
    const std::shared_ptr<::EnergyData>& EnergyData() const { return Data->SlotEnergyData; }
};

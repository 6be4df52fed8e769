#pragma once
// A kind of energy: what a player starts with, where it is full, and how it refills.
#include "data/config/economy/EconomyEnums.h"
#include "framework/data/ZJsonFwd.h"

class EnergyRefreshConfigData {
public:
    // Seconds between two refills.
    int Duration = 0;
    // Energy one refill adds.
    int Value = 0;
};

class EnergyConfigData {
public:
    // Written by name.
    EnergyType Type = EnergyType::Slot;
    int InitialValue = 0;
    // The energy is full here and refills only below it.
    int MaxValue = 0;
    EnergyRefreshConfigData RefreshConfig;
};

void to_json(framework::Json& j, const EnergyRefreshConfigData& refresh);
void from_json(const framework::Json& j, EnergyRefreshConfigData& refresh);
void to_json(framework::Json& j, const EnergyConfigData& energy);
void from_json(const framework::Json& j, EnergyConfigData& energy);

#pragma once
// The player's booster in a race, as the board rules use it: its kind, its configuration and its charge.
// The race owns the record; the rules change the charge only through these operations.
#include "data/config/BoosterType.h"

class BoosterActivationRequirementsConfigData;
class BoosterConfigData;

class IGameplayBoosterData {
public:
    virtual ~IGameplayBoosterData() = default;

    virtual ::BoosterType GetBoosterType() const = 0;
    virtual int GetCurrentProgress() const = 0;
    // The record of the booster's kind (FirecrackersBoosterConfigData and the rest); none before the race
    // has linked it.
    virtual const BoosterConfigData* GetConfigData() const = 0;
    // What charges the booster; none when its configuration names nothing, and then it cannot be charged.
    const BoosterActivationRequirementsConfigData* GetActivationRequirements() const;

    // Below the activation count: the charge rises by `count`, never past the activation count, and the
    // change is announced; at or above it nothing happens.
    virtual void IncreaseCurrentProgress(int count) = 0;
    // Lowers the charge, not below 0, and announces it.
    virtual void DecreaseCurrentProgress(int count) = 0;
    // Sets the charge (0 for a negative count) and announces it, also when it stays the same.
    virtual void UpdateCurrentProgress(int count) = 0;
};

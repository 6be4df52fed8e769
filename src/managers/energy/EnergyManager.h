#pragma once
// The player's energy, which the slot machine spends. It refills by a fixed amount after each refill
// interval up to the maximum: on the heartbeat while the game runs, and once when the manager begins for
// the time the game was closed. Every change is saved at once, logged and announced by
// EnergyUpdatedEvent. Most operations take the record or its type (looked up first).
#include <memory>
#include <vector>

#include "data/config/economy/EconomyEnums.h"
#include "data/config/economy/EnergyConfigData.h"
#include "data/save/economy/EnergyData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZManager.h"
#include "framework/data/UtcDateTime.h"

class TimerManager;

struct EnergyUpdatedEventArgs {
    EnergyType Type = EnergyType::Slot;
    // The value after the change.
    int CurrentValue = 0;
    bool PlayAnimation = false;
};

class EnergyManager : public framework::ZManager<> {
public:
    using EnergyUpdatedEventHandler = framework::ZEvent<EnergyManager*, const EnergyUpdatedEventArgs&>;
    using EnergyDataPtr = std::shared_ptr<EnergyData>;

    // Every saved record in stored order (empty before the player's data has loaded).
    std::vector<EnergyDataPtr> GetEnergyDataList() const;
    EnergyDataPtr GetEnergyData(EnergyType type) const;
    std::shared_ptr<const EnergyConfigData> GetEnergyConfigData(EnergyType type) const;

    // No upper bound: a reward may carry the value past the maximum.
    void IncreaseEnergy(const EnergyDataPtr& energyData, int increaseValue, bool withAnim);
    void IncreaseEnergy(EnergyType type, int increaseValue, bool withAnim);
    // Stops at 0.
    void DecreaseEnergy(const EnergyDataPtr& energyData, int decreaseValue, bool withAnim);
    void DecreaseEnergy(EnergyType type, int decreaseValue, bool withAnim);
    // A negative value gives 0; a type without a record changes nothing.
    void UpdateEnergy(const EnergyDataPtr& energyData, int value, bool withAnim);
    void UpdateEnergy(EnergyType type, int value, bool withAnim);
    // Spending from full restarts the refill clock, so the first refill comes one whole interval later.
    // The clock and the value are saved together.
    void SpendEnergy(const EnergyDataPtr& energyData, int energyValue);
    void SpendEnergy(EnergyType type, int energyValue);
    void UpdateEnergyRefillStartDate(const EnergyDataPtr& energyData, framework::UtcDateTime date);

    // Each answers false for a missing record.
    bool AllowPreapareSlotWithEnergy(const EnergyDataPtr& energyData, int spentEnergy) const;
    bool AllowPreapareSlotWithEnergy(EnergyType type, int spentEnergy) const;
    bool AllowSpendEnergy(EnergyType type, int spendEnergy) const;
    bool AllowSpendEnergyEnergy(const EnergyDataPtr& energyData, int spendEnergy) const;
    bool AllowDecreaseEnergy(EnergyType type) const;
    bool AllowDecreaseEnergyEnergy(const EnergyDataPtr& energyData) const;
    // Slot energy may always grow (rewards pass the maximum); other kinds only while not full.
    bool AllowIncreaseEnergy(const EnergyDataPtr& energyData) const;
    bool AllowIncreaseEnergy(EnergyType type) const;
    bool AllowEnergyRefillWithTime(const EnergyDataPtr& energyData) const;

    // One timed refill: the clock moves on by exactly one interval unless the refill fills the energy.
    void EnergyRefillWithTime(const EnergyDataPtr& energyData);
    // The catch-up for the time the game was closed; saved once when anything changed.
    void CalculateRefilleEnergyWhileOffline(const EnergyDataPtr& energyData);

    EnergyUpdatedEventHandler EnergyUpdatedEvent;

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}
    void AddEvents();
    void RemoveEvents();

private:
    enum class Change { Increase, Decrease, Update };

    void Init();
    void OnTimerTicked(TimerManager* sender, const framework::ZEventArgs& args);
    // Changes the value, logs and announces; saves the collection only when asked.
    void ChangeEnergy(EnergyData& energyData, Change change, int amount, bool withAnim, bool save);
    void Save() const;
    // The refill interval of the record in whole seconds, 0 without a usable configuration (logged).
    int RefillDuration(const EnergyData& energyData, const char* operation) const;
    // A saved refill start later than now is moved to now (not saved here); true when it moved.
    static bool TakeFutureRefillStartAsNow(EnergyData& energyData, framework::UtcDateTime now);
};

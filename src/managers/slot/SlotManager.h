#pragma once
// The three-reel slot machine of the horse page. A spin spends slot energy, draws one of four results
// with odds set by the active horse's form, and pays carrots for the active horse (never beyond its
// carrot limit), slot energy or gold; a losing spin pays its consolation in gold. The prize is the
// result's base value times the multiplier of the energy spent. While the horse-condition lesson runs,
// every spin shows the lesson's fixed reels.
//
// The machine saves nothing itself: the energy, the prize and the carrots are saved by their managers.
// The slot view asks the energy manager and AllowPrepareSlot before it spins.
#include <memory>
#include <vector>

#include "data/config/economy/SlotConfigData.h"
#include "data/config/horse/HorseConditionData.h"
#include "data/config/tutorial/SlotReelData.h"
#include "framework/core/ZManager.h"
#include "managers/slot/SlotData.h"

class SlotManager : public framework::ZManager<> {
public:
    // The machine state; none before the manager has begun.
    std::shared_ptr<SlotData> CurrentSlotData;

    // Read from the slot configuration at every call; none before it has loaded.
    std::shared_ptr<const ::SlotConfigData> SlotConfigData() const;

    bool AllowPrepareSlot() const;
    // One spin; checks nothing itself.
    void PrepareSlot(int spentEnergyValue);

    // Each falls back to the first row of its list; none without a configuration.
    std::shared_ptr<const StatusBasedSlotResultRatioConfigData> GetStatusBasedSlotResultRatioConfigData(
        HorseStatusType horseStatusType) const;
    std::shared_ptr<const SlotResultValueConfigData> GetSlotResultValueConfigData(
        SlotResultType slotResultType) const;
    std::shared_ptr<const SlotSpentEnergyRewardMultiplierConfigData>
    GetSlotSpentEnergyRewardMultiplierConfigData(int spentEnergyValue) const;

    // Grants the prize of the reels and answers its amount, after the carrot cap.
    int GiveRewardsForCurrentPrepareSlotResult(
        const SlotReelData& slotReelData,
        const std::vector<std::shared_ptr<HorseConditionData>>& horseConditions, int spentEnergyValue);
    void SendUseSlotEvent(int spentEnergy, const SlotData& slotData);

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    void Init();
};

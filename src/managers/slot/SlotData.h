#pragma once
// The slot machine's current state, which the slot view binds to: the last spin's reels and result, the
// slot configuration taken when the machine started, and what the last spin paid.
#include <memory>
#include <utility>

#include "data/config/economy/SlotConfigData.h"
#include "data/config/tutorial/SlotReelData.h"
#include "framework/core/ZEvent.h"

struct SlotDataUpdatedEventArgs {};

class SlotData {
public:
    using SlotDataUpdatedEventHandler = framework::ZEvent<SlotData*, const SlotDataUpdatedEventArgs&>;

    SlotData(::SlotReelData slotReelData, std::shared_ptr<const ::SlotConfigData> slotConfigData,
             int slotRewardValue)
        : SlotReelData(std::move(slotReelData)),
          SlotConfigData(std::move(slotConfigData)),
          SlotRewardValue(slotRewardValue) {}
    SlotData(const SlotData&) = delete;
    SlotData& operator=(const SlotData&) = delete;

    ::SlotReelData SlotReelData;
    std::shared_ptr<const ::SlotConfigData> SlotConfigData;
    // After the carrot cap.
    int SlotRewardValue = 0;

    SlotDataUpdatedEventHandler SlotDataUpdatedEvent;

    // Stores both, then tells the view.
    void UpdateData(::SlotReelData slotReelData, int slotRewardValue);
};

/*
 * Stores the reels and the prize before raising the event, so a listener reads a matching pair.
 */
#include "managers/slot/SlotData.h"

#include "framework/core/ZExtensions.h"

void SlotData::UpdateData(::SlotReelData slotReelData, int slotRewardValue) {
    SlotReelData = std::move(slotReelData);
    SlotRewardValue = slotRewardValue;
    framework::ZExtensions::Raise(SlotDataUpdatedEvent, this, SlotDataUpdatedEventArgs{});
}

#pragma once
// One play session as analytics sees it: when it started and what the slot machine did in it.
#include "engine/core/Clock.h"

class SessionData {
public:
    SessionData(engine::SysMicros sessionStartDateTime, int totalSlotCount, int totalEnergySpentForSlot)
        : SessionStartDateTime(sessionStartDateTime),
          TotalSlotCount(totalSlotCount),
          TotalEnergySpentForSlot(totalEnergySpentForSlot) {}

    engine::SysMicros SessionStartDateTime;
    int TotalSlotCount;
    int TotalEnergySpentForSlot;

    // Whole seconds from the start to now (UTC), rounded up.
    int SessionDuration() const;

    void SetTotalSlotCount(int totalSlotCount) { TotalSlotCount = totalSlotCount; }
    void SetTotalEnergySpentForSlot(int totalEnergySpentForSlot) {
        TotalEnergySpentForSlot = totalEnergySpentForSlot;
    }
};

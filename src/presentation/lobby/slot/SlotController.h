#pragma once
// The slot machine's controller: relays the end of a spin, hands the machine's new reels to the view,
// follows the slot energy (a change that asks for it is counted on the display) and, on every
// heartbeat while the shown energy is below its maximum, counts the refill countdown on.
#include <memory>

#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/lobby/LobbyPlainEvent.h"
#include "presentation/lobby/slot/SlotView.h"

class SlotController : public framework::ZController<SlotModel, SlotModelData, SlotView> {
public:
    LobbyPlainEvent SlotSpinAnimationCompleteEvent;

    // The record the horse page makes the machine with: the machine state, the slot energy as current
    // and previous value, the whole seconds to the next refill and the first stake.
    static std::shared_ptr<SlotModelData> MakeModelData();

    // The whole seconds from now to the next refill, truncated.
    static int SecondsToNextFill(const EnergyData& energy);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnTimerTicked();

    framework::ZEventSubscription _slotDataUpdated;
    framework::ZEventSubscription _spinComplete;
    framework::ZEventSubscription _timerTicked;
    framework::ZEventSubscription _energyUpdated;
};

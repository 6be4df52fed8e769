/*
 * Ties the slot view to the managers it depends on. MakeModelData takes the starting state; once
 * events are added, manager events arrive here, are written to the model where needed and are then
 * passed to the view. The view is asked for anew at each event and may be null. Dropping the
 * subscriptions ends this flow.
 */
#include "presentation/lobby/slot/SlotController.h"

#include "managers/core/AppManagerContainer.h"
#include "managers/energy/EnergyManager.h"
#include "managers/slot/SlotManager.h"
#include "managers/timer/TimerManager.h"

std::shared_ptr<SlotModelData> SlotController::MakeModelData() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    SlotManager* slot = managers ? managers->Slot() : nullptr;
    EnergyManager* energy = managers ? managers->Energy() : nullptr;
    auto record = energy ? energy->GetEnergyData(EnergyType::Slot) : nullptr;
    // Without a record the energy and the countdown both start at 0. The value goes in twice, as
    // current and as previous, so the display has nothing to count at first.
    const int value = record ? record->Value : 0;
    const int remaining = record ? SecondsToNextFill(*record) : 0;
    return std::make_shared<SlotModelData>(slot ? slot->CurrentSlotData : nullptr, record, value, value,
                                           remaining, 0);
}

int SlotController::SecondsToNextFill(const EnergyData& energy) {
    // Integer division drops the started second: 90.9 seconds left give 90.
    const auto ticks = (energy.NextFillDate() - energy.RefDateTime()).count();
    return static_cast<int>(ticks / framework::UtcDateTime::TicksPerSecond);
}

void SlotController::OnAddEvents() {
    if (_model && _model->SlotData())
        _slotDataUpdated = _model->SlotData()->SlotDataUpdatedEvent.Subscribe(
            [this](SlotData*, const SlotDataUpdatedEventArgs&) {
                if (SlotView* view = View())
                    view->OnSlotDataUpdated();
            });
    if (SlotView* view = View())
        _spinComplete =
            view->SlotSpinAnimationCompleteEvent.Subscribe([this](const void*, const framework::ZEventArgs&) {
                // Raised again with the controller as sender, so listeners need not know the view.
                framework::ZExtensions::Raise(SlotSpinAnimationCompleteEvent, static_cast<const void*>(this),
                                              framework::ZEventArgs{});
            });
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (TimerManager* timer = managers ? managers->Timer() : nullptr)
        _timerTicked = timer->TimerManagerTimerTickedEvent.Subscribe(
            [this](TimerManager*, const framework::ZEventArgs&) { OnTimerTicked(); });
    if (EnergyManager* energy = managers ? managers->Energy() : nullptr)
        _energyUpdated =
            energy->EnergyUpdatedEvent.Subscribe([this](EnergyManager*, const EnergyUpdatedEventArgs& e) {
                if (!_model || !_model->EnergyData() || e.Type != _model->EnergyData()->Type)
                    return;
                // The target is stored for each change of the slot energy, but only a change that
                // asks for animation refreshes at once; the others show at the next refresh.
                _model->Data->UpdateCurrentEnergyValue(e.CurrentValue);
                if (e.PlayAnimation)
                    if (SlotView* view = View())
                        view->Refresh();
            });
}

void SlotController::OnRemoveEvents() {
    _slotDataUpdated = {};
    _spinComplete = {};
    _timerTicked = {};
    _energyUpdated = {};
}

void SlotController::OnTimerTicked() {
    if (!_model || !_model->EnergyData())
        return;
    const EnergyData& energy = *_model->EnergyData();
    const int max = energy.Config ? energy.Config->MaxValue : 0;
    // Compares the shown value, not the target, so the countdown waits until the count has fallen
    // below the maximum. Without a config the maximum is 0, and a value of 0 or more ends here.
    if (_model->Data->EnergyPreviousValue >= max)
        return;
    if (SlotView* view = View())
        view->CountRemainingTime(SecondsToNextFill(energy));
}

#pragma once
// The active horse's panel: renames the horse when the player submits a name, plays the stamina count
// when the horse's carrots change with an animation (a slot spin's prize), and follows the horse in
// use when the player picks another.
#include "framework/core/ZEventSubscription.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/lobby/LobbyPlainEvent.h"
#include "presentation/lobby/horse/HorseInfoView.h"

class HorseManager;
struct ActiveHorseUpdatedEventArgs;

class HorseInfoController : public PassiveController<HorseInfoModel, HorseInfoModelData, HorseInfoView> {
public:
    LobbyPlainEvent HorseSelectionMenuRequestedEvent;

    // The bars redrawn and the stamina counted to the horse's value.
    void PlayHorseConditionUpdatedAnimation();

protected:
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnHorseNameSubmitted(const HorseNameSubmittedEventArgs& e);
    void OnActiveHorseUpdated(const ActiveHorseUpdatedEventArgs& e);
    void SubscribeHorse();

    framework::ZEventSubscription _nameSubmitted;
    framework::ZEventSubscription _selectionRequested;
    framework::ZEventSubscription _conditionUpdated;
    framework::ZEventSubscription _activeHorseUpdated;
};
